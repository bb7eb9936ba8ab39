#include "app/FontConfigWarmUp.h"

#include <dlfcn.h>

namespace deved {

FontConfigWarmUp::FontConfigWarmUp() {
    // Loaded on this thread, before it loads anything else: the dynamic loader takes one
    // library at a time, and on the other thread the load would wait for all of Qt's. Never
    // closed: Qt Gui takes the same library, and the configuration read here lives in it.
    void* library = dlopen("libfontconfig.so.1", RTLD_NOW | RTLD_LOCAL);
    if (!library)
        return;
    using Init = int (*)();
    if (const auto init = reinterpret_cast<Init>(dlsym(library, "FcInit")))
        thread_ = std::thread(init);
}

} // namespace deved
