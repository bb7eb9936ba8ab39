#pragma once

#include <thread>

namespace deved {

// Has fontconfig read its configuration and its font caches on another thread: the longest
// single step before a window can show text (about 4 ms, mostly parsing its XML files). The
// program starts it before it loads Qt Gui and builds its application object, which take
// about as long, and waits for it before anything looks up a font: a lookup that came first
// would set fontconfig up a second time beside it.
//
// Needs nothing of Qt: the library (libfontconfig.so.1, the one Qt Gui uses) is loaded here,
// so that the executable that runs the command line does not link it. Without the library
// nothing happens, and Qt sets fontconfig up as it always does.
class FontConfigWarmUp {
public:
    FontConfigWarmUp();
    // Without a window that took fontconfig over, takes it down again, as Qt does when its
    // application ends (a run that never opened the window would leave it all allocated).
    ~FontConfigWarmUp();
    FontConfigWarmUp(const FontConfigWarmUp&) = delete;
    FontConfigWarmUp& operator=(const FontConfigWarmUp&) = delete;

    // Returns once fontconfig is set up, or has failed to be; from then on it is Qt's. Inline:
    // the window module calls it on the executable's object.
    void wait() {
        join();
        takenOver_ = true;
    }

private:
    void join() {
        if (thread_.joinable())
            thread_.join();
    }

    void* library_ = nullptr;
    std::thread thread_;
    bool takenOver_ = false;
};

} // namespace deved
