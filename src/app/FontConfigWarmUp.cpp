#include "app/FontConfigWarmUp.h"

#include <dlfcn.h>

namespace deved {

namespace {

// A function of `library`, or null.
template <typename Function> Function libraryFunction(void* library, const char* name) {
    return library ? reinterpret_cast<Function>(dlsym(library, name)) : nullptr;
}

} // namespace

FontConfigWarmUp::FontConfigWarmUp() {
    // Loaded on this thread, before it loads anything else: the dynamic loader takes one
    // library at a time, and on the other thread the load would wait for all of Qt's. Never
    // closed: Qt Gui takes the same library, and the configuration read here lives in it.
    library_ = dlopen("libfontconfig.so.1", RTLD_NOW | RTLD_LOCAL);
    if (const auto init = libraryFunction<int (*)()>(library_, "FcInit"))
        thread_ = std::thread(init);
}

FontConfigWarmUp::~FontConfigWarmUp() {
    join();
    if (takenOver_)
        return;
    if (const auto fini = libraryFunction<void (*)()>(library_, "FcFini"))
        fini();
}

} // namespace deved
