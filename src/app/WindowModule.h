#pragma once

#include "app/WindowEntry.h"

#include <QCoreApplication>
#include <QString>

#include <filesystem>

namespace deved {

// The window module (deved6-window.so) of a deved6 executable, loaded with dlopen() when the
// program opens its window, so that the executable itself needs Qt Core only. The module lies
// beside the executable in a build tree, and in lib/deved6 below the same prefix once installed
// (/usr/bin/deved6 loads /usr/lib/deved6/deved6-window.so). Once loaded it stays loaded until
// the process ends: its Qt objects and static data must outlive the window.
//
// Works before any application object exists: the path comes from the executable's own file,
// not from QCoreApplication.
class WindowModule {
    Q_DECLARE_TR_FUNCTIONS(deved::WindowModule)

public:
    static constexpr char kFileName[] = "deved6-window.so";

    // Looks for the module of the executable at `program` and loads it.
    explicit WindowModule(const std::filesystem::path& program);
    // The module of the running executable (/proc/self/exe).
    static WindowModule ofThisProgram();
    // A module with the same entry point at `file` (the benchmarks' probe has its own).
    static WindowModule fromFile(const std::filesystem::path& file);

    // The places looked at, in order: beside the executable, then the installed place.
    static std::filesystem::path besideProgram(const std::filesystem::path& program);
    static std::filesystem::path installedFor(const std::filesystem::path& program);

    // The module's entry point, or null when it could not be loaded; then error() says why,
    // in one line, in the language of the translator installed when it is asked.
    WindowEntry entry() const { return entry_; }
    QString error() const;

    // Runs the window and returns its exit status; without the module, says why on stderr in
    // one line, in the language that --lang asks for, and returns kExitNoWindow. The window
    // waits for `fonts` before it looks up its first font.
    int run(int argc, char* argv[], FontConfigWarmUp& fonts) const;

private:
    enum class Problem { None, ProgramUnknown, Missing, Unloadable };

    WindowModule() = default;
    void load(const std::filesystem::path& file);

    WindowEntry entry_ = nullptr;
    Problem problem_ = Problem::None;
    QString file_;   // the module looked for
    QString reason_; // the system's words for what failed
};

} // namespace deved
