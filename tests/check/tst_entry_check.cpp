/*
 * Tests EntryCheck, which validates typed lottery fields and returns EntryProblem items, each
 * holding a message and the 1-based fields it concerns. Rows feed one line, a whole ticket, or a
 * draw of six numbers plus a bonus, either as arrays or as space-separated strings. Each row
 * compares the problems in order, formatted by shown(). Two further tests check how the messages
 * that name one field are joined, and how a ticket's and a draw's problems are condensed into one
 * Spanish sentence.
 */
#include "check/EntryCheck.h"

#include <QTest>

using namespace deved;

namespace {

enum class Input { LineB, Ticket, Draw, LineStringB, DrawString };

// Each problem as "<fields>: <message>", e.g. "1,3: el 12 está dos veces en el sorteo".
QStringList shown(const QList<EntryProblem>& problems) {
    QStringList texts;
    for (const EntryProblem& problem : problems) {
        QStringList fields;
        for (const int field : problem.fields)
            fields << QString::number(field);
        // A problem that names no field, such as an incomplete draw, comes out with nothing before
        // the colon.
        texts << fields.join(QLatin1Char(',')) + QStringLiteral(": ") + problem.message;
    }
    return texts;
}

// Builds the fixed-size field array the checks take. value() turns missing texts into empty
// fields, and texts past N are dropped.
template <std::size_t N> std::array<QString, N> fields(const QStringList& texts) {
    std::array<QString, N> array;
    for (std::size_t k = 0; k < N; ++k)
        array[k] = texts.value(qsizetype(k));
    return array;
}

} // namespace

Q_DECLARE_METATYPE(Input)

class TestEntryCheck : public QObject {
    Q_OBJECT
private slots:
    void problems_data();
    void problems();
    void fieldMessageJoinsEveryProblemOfTheField();
    void summary_data();
    void summary();
};

void TestEntryCheck::problems_data() {
    QTest::addColumn<Input>("input");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QStringList>("expected");

    const auto line = [](const char* spaced) { return QString(spaced).split(' '); };
    QTest::newRow("line: fine") << Input::LineB << line("01 05 12 23 34 41") << QStringList{};
    // Empty, zero and blank fields count as not yet filled in, not as wrong, and "5 " with a
    // trailing space reads as 5.
    QTest::newRow("line: empty, zeros and incomplete are fine")
        << Input::LineB << QStringList{"01", "", "00", "0", " ", "5 "} << QStringList{};
    QTest::newRow("line: out of range")
        << Input::LineB << line("01 44 12 23 99 41")
        << QStringList{"2: 44 no es un número de 1 a 43", "5: 99 no es un número de 1 a 43"};
    // Text that does not read as a number is quoted with « », while a number out of range is shown
    // bare.
    QTest::newRow("line: not a number is quoted")
        << Input::LineB << QStringList{"4 4", "ab"}
        << QStringList{"1: «4 4» no es un número de 1 a 43", "2: «ab» no es un número de 1 a 43"};
    QTest::newRow("line: repeated") << Input::LineB << line("12 05 12 23 34 41")
                                    << QStringList{"1,3: el 12 está dos veces en la línea B"};
    // Repeats are grouped by number: the three spellings of 5 make one problem naming fields 2, 3
    // and 4, shown as 05.
    QTest::newRow("line: '5', '05' and '05 ' are one number three times")
        << Input::LineB << QStringList{"01", "5", "05", "05 ", "12", "12"}
        << QStringList{"2,3,4: el 05 está 3 veces en la línea B",
                       "5,6: el 12 está dos veces en la línea B"};
    // Field numbers run across the whole ticket, so the repeat in line C's first two fields is
    // fields 13 and 14. Underscores here become empty fields.
    QTest::newRow("ticket: fields counted from the ticket's first")
        << Input::Ticket
        << line("01 02 03 04 05 06 _ _ _ _ _ _ 07 07 08 09 10 11 _ _ _ _ _ _ 01 02 03 04 05 50")
               .replaceInStrings("_", "")
        << QStringList{"13,14: el 07 está dos veces en la línea C",
                       "30: 50 no es un número de 1 a 43"};
    // The double space leaves an empty third field, so the second 01 is field 5.
    QTest::newRow("line string: split at single spaces")
        << Input::LineStringB << QStringList{"01 44  12 01"}
        << QStringList{"1,5: el 01 está dos veces en la línea B",
                       "2: 44 no es un número de 1 a 43"};

    QTest::newRow("draw: fine") << Input::Draw << line("01 05 12 23 34 41 07") << QStringList{};
    // A draw with nothing in it is not drawn yet and raises no problem.
    QTest::newRow("draw: all zeros or empty is no draw yet")
        << Input::Draw << QStringList{"00", "", "00", "0", "", "00"} << QStringList{};
    // Fields 3 and 4 are missing, and the count comes in a problem that names no field.
    QTest::newRow("draw: some fields missing")
        << Input::Draw << QStringList{"01", "05", "00", "", "34", "41", "07"}
        << QStringList{": sorteo incompleto: faltan 2 números"};
    QTest::newRow("draw: one main missing") << Input::Draw << line("01 05 12 23 00 41 07")
                                            << QStringList{": sorteo incompleto: falta 1 número"};
    // With only six numbers the seventh field, the bonus, is empty. It is reported by name rather
    // than as a count.
    QTest::newRow("draw string: bonus missing")
        << Input::DrawString << QStringList{"01 05 12 23 34 41"}
        << QStringList{": sorteo incompleto: falta el complementario"};
    QTest::newRow("draw: out of range") << Input::Draw << line("44 05 12 23 34 41 07")
                                        << QStringList{"1: 44 no es un número de 1 a 43"};
    // "5" and "05" repeat one number, in fields 2 and 5.
    QTest::newRow("draw: repeated main number")
        << Input::Draw << line("12 5 12 23 05 41 07")
        << QStringList{"1,3: el 12 está dos veces en el sorteo",
                       "2,5: el 05 está dos veces en el sorteo"};
    // A bonus that repeats a main number names both fields, 3 and 7.
    QTest::newRow("draw: bonus among the main numbers")
        << Input::Draw << line("01 05 12 23 34 41 12")
        << QStringList{"3,7: el complementario no puede ser uno de los seis números"};
    // A bonus out of range still counts as present, so only the empty main field 3 is missing. The
    // range problem is listed first.
    QTest::newRow("draw: bonus out of range, one main missing")
        << Input::Draw << line("01 05 00 23 34 41 99")
        << QStringList{"7: 99 no es un número de 1 a 43", ": sorteo incompleto: falta 1 número"};
}

void TestEntryCheck::problems() {
    QFETCH(Input, input);
    QFETCH(QStringList, texts);
    QList<EntryProblem> found;
    switch (input) {
    case Input::LineB:
        found = EntryCheck::line(fields<kFieldsPerLine>(texts), 2);
        break;
    case Input::Ticket:
        found = EntryCheck::ticket(fields<kTicketFields>(texts));
        break;
    case Input::Draw:
        found = EntryCheck::draw(fields<kDrawFields>(texts));
        break;
    case Input::LineStringB:
        // String inputs are a single text holding the whole line or draw.
        found = EntryCheck::lineString(texts.first(), 2);
        break;
    case Input::DrawString:
        found = EntryCheck::drawString(texts.first());
        break;
    }
    QTEST(shown(found), "expected");
}

void TestEntryCheck::fieldMessageJoinsEveryProblemOfTheField() {
    // The draw holds 12 in fields 1, 2 and 7. That raises a repeat among the main numbers and a
    // bonus that repeats one of them.
    const QList<EntryProblem> problems =
        EntryCheck::draw(fields<kDrawFields>(QString("12 12 05 23 34 41 12").split(' ')));
    // Both problems name field 1, so its messages are joined with a newline in the order the
    // problems come.
    QCOMPARE(EntryCheck::fieldMessage(problems, 1),
             "el 12 está dos veces en el sorteo\n"
             "el complementario no puede ser uno de los seis números");
    QCOMPARE(EntryCheck::fieldMessage(problems, 7),
             "el complementario no puede ser uno de los seis números");
    // A field that no problem names gives a null string.
    QCOMPARE(EntryCheck::fieldMessage(problems, 3), QString());
}

void TestEntryCheck::summary_data() {
    QTest::addColumn<QStringList>("ticket");
    QTest::addColumn<QStringList>("draw");
    QTest::addColumn<QString>("sentence");

    const QStringList fine = QString("01 05 12 23 34 41 07").split(' ');
    // The repeated 12 and the out-of-range 44 make two problems.
    const QStringList twoInDraw = QString("12 12 05 23 34 44 07").split(' ');
    const QStringList oneOnTicket{"44"};
    const QStringList twoOnTicket{"44", "44"}; // 44 is no number, so twice is not a repeat
    // An empty sentence means there is nothing to report.
    QTest::newRow("nothing to say") << QStringList{} << fine << "";
    // An empty draw is no draw yet, so it adds neither a problem nor the incomplete note.
    QTest::newRow("no draw yet") << QStringList{} << QStringList{} << "";
    QTest::newRow("one on the ticket") << oneOnTicket << fine << "1 problema en el boleto";
    QTest::newRow("two on the ticket") << twoOnTicket << fine << "2 problemas en el boleto";
    QTest::newRow("two in the draw") << QStringList{} << twoInDraw << "2 problemas en el sorteo";
    // Counts add up across both: one on the ticket and two in the draw make three, and the
    // sentence names both.
    QTest::newRow("both") << oneOnTicket << twoInDraw << "3 problemas en el boleto y el sorteo";
    // Incompleteness is reported as its own clause and is not counted among the problems.
    QTest::newRow("incomplete draw") << QStringList{} << QStringList{"01"} << "Sorteo incompleto";
    // The 99 in field 2 is the one problem counted, and the draw is still reported as incomplete.
    QTest::newRow("incomplete draw and one more")
        << QStringList{} << QStringList{"01", "99"} << "Sorteo incompleto; 1 problema en el sorteo";
}

void TestEntryCheck::summary() {
    QFETCH(QStringList, ticket);
    QFETCH(QStringList, draw);
    // An empty ticket list becomes a ticket of empty fields, which on their own raise nothing.
    QTEST(EntryCheck::summary(EntryCheck::ticket(fields<kTicketFields>(ticket)),
                              EntryCheck::draw(fields<kDrawFields>(draw))),
          "sentence");
}

QTEST_APPLESS_MAIN(TestEntryCheck)
#include "tst_entry_check.moc"
