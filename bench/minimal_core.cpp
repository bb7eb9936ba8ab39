// The reference of the command line's benchmark (bench_check): the smallest Qt program that
// reads one file, a QCoreApplication that reads the file named by its argument and prints its
// size. Built twice: minimal_core_linked also links Qt Gui and Qt Widgets without using them, as
// the program does (its executable also opens the window), and is the reference; minimal_core
// links Qt Core only, for scale.

#include <QCoreApplication>
#include <QFile>

#include <cstdio>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QFile file(QCoreApplication::arguments().value(1));
    if (!file.open(QIODevice::ReadOnly))
        return 1;
    std::printf("%lld bytes\n", static_cast<long long>(file.readAll().size()));
    return 0;
}
