// Replays every saved fuzz input through the property checks of its fuzzer: the inputs that once
// broke a property (tests/regression/<fuzzer>/) and the fuzzers' seeds (fuzz/seeds/<fuzzer>/).
// The file name of a regression input says what went wrong.

#include "Properties.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <stdexcept>

namespace {

struct BrokenProperty : std::runtime_error {
    using std::runtime_error::runtime_error;
};

using Check = void (*)(QByteArrayView);

const struct {
    const char* fuzzer;
    Check check;
} kFuzzers[] = {
    {"ini_document", deved::fuzz::checkIniDocument},
    {"token_rule", deved::fuzz::checkTokenRule},
};

} // namespace

class TestFuzzRegressions : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void replays_data();
    void replays();
};

void TestFuzzRegressions::initTestCase() {
    // A broken property fails the row instead of aborting the whole test.
    deved::fuzz::setBrokenPropertyHandler([](const char* what) { throw BrokenProperty(what); });
    for (const auto& fuzzer : kFuzzers)
        QVERIFY2(!QDir(QStringLiteral(DEVED_SEED_DIR "/") + fuzzer.fuzzer).isEmpty(),
                 "every fuzzer has seeds");
}

void TestFuzzRegressions::replays_data() {
    QTest::addColumn<int>("fuzzer");
    QTest::addColumn<QString>("path");
    for (int f = 0; f < int(std::size(kFuzzers)); ++f) {
        for (const char* root : {DEVED_REGRESSION_DIR, DEVED_SEED_DIR}) {
            const QDir dir(QString::fromUtf8(root) + QLatin1Char('/') + kFuzzers[f].fuzzer);
            for (const QString& name : dir.entryList(QDir::Files, QDir::Name))
                QTest::addRow("%s/%s", kFuzzers[f].fuzzer, qPrintable(name))
                    << f << dir.filePath(name);
        }
    }
}

void TestFuzzRegressions::replays() {
    QFETCH(int, fuzzer);
    QFETCH(QString, path);
    QFile file(path);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
    const QByteArray input = file.readAll();
    try {
        kFuzzers[fuzzer].check(input);
    } catch (const BrokenProperty& broken) {
        QFAIL(broken.what());
    }
}

QTEST_GUILESS_MAIN(TestFuzzRegressions)
#include "tst_fuzz_regressions.moc"
