#include "app/CheckCommand.h"

#include "app/CheckReport.h"
#include "app/CommandOutput.h"
#include "app/ExitStatus.h"
#include "app/LanguageChoice.h"
#include "check/EntryCheck.h"
#include "model/StringFields.h"
#include "store/ProfileLayout.h"
#include "store/ProfileStore.h"

#include <QStringList>
#include <QTextStream>

namespace deved {

static_assert(profile::kSlots == kSummarySlots);

int CheckCommand::run(const CheckRequest& request, QTextStream& err) {
    const auto refuse = [&err](const QString& message) { return refuseInput(err, message); };

    if (const QString reason = ProfileStore::refusalReason(request.profile); !reason.isEmpty())
        return refuse(reason);
    const ProfileStore store(request.folder.isEmpty() ? ProfileStore::defaultFolder()
                                                      : request.folder);
    const QString path = store.pathFor(request.profile);

    // The store reads a missing or unreadable file as empty values, as the window must; asked
    // for one profile by name, the command line says so instead.
    QList<ProfileEntry> entries{{profile::drawSection(), profile::drawKey(), {}}};
    for (int slot = 1; slot <= profile::kSlots; ++slot)
        for (int line = 1; line <= kLines; ++line)
            entries.append({profile::slotSection(slot), profile::lineKey(line), {}});
    const ProfileReadResult read = store.readValues(request.profile, entries);
    if (read.missing)
        return refuse(
            tr("no existe el perfil «%1»: falta el archivo «%2»").arg(request.profile, path));
    if (read.notAFile)
        return refuse(tr("no se puede leer el perfil «%1»: «%2» no es un archivo")
                          .arg(request.profile, path));
    if (!read.unreadable.isEmpty())
        return refuse(tr("no se puede leer el perfil «%1»: no se pudo abrir «%2»: %3")
                          .arg(request.profile, path, read.unreadable));
    if (read.tooLarge)
        return refuse(read.notice);

    QString drawText = entries.first().value;
    if (request.draw) {
        // Typed in a shell: blanks of any kind and number between the numbers are one space.
        drawText = request.draw->simplified();
        if (drawText.split(QLatin1Char(' '), Qt::SkipEmptyParts).size() > kDrawFields)
            return refuse(tr("--draw «%1»: el sorteo tiene más de siete números").arg(drawText));
    }
    const std::array<QString, kDrawFields> draw = drawStringFields(drawText);
    const QString drawProblems = EntryCheck::messages(EntryCheck::draw(draw))
                                     .replace(QLatin1Char('\n'), QStringLiteral("; "));
    if (EntryCheck::drawState(draw) == DrawState::NotYet)
        return refuse(
            request.draw
                ? tr("--draw «%1»: faltan los seis números y el complementario").arg(drawText)
                : tr("el perfil «%1» no tiene sorteo guardado; indíquelo con --draw")
                      .arg(request.profile));
    if (!drawProblems.isEmpty())
        return refuse(
            request.draw
                ? tr("--draw «%1»: %2").arg(drawText, drawProblems)
                : tr("sorteo guardado en el perfil «%1»: %2").arg(request.profile, drawProblems));

    // A slot not asked for is checked as an empty ticket, which wins nothing, so that the
    // summary's total covers only the slots asked for.
    QList<int> askedSlots;
    std::array<QString, kSummaryLines> lineStrings;
    for (int slot = 1; slot <= kSummarySlots; ++slot) {
        if (!request.allSlots && slot != request.slot)
            continue;
        askedSlots << slot;
        for (int line = 1; line <= kLines; ++line) {
            const int k = kLines * (slot - 1) + line - 1;
            lineStrings[std::size_t(k)] = entries[k + 1].value;
        }
    }

    const auto outcome = [&] {
        return CheckOutcome{request.profile,    path,       draw,
                            bool(request.draw), askedSlots, PrizeSummary(lineStrings, draw)};
    };
    QByteArray report;
    if (request.json) {
        // Scripts read the JSON's texts (labels, problems, the total) as values: they stay the
        // program's Spanish whatever --lang chose, as the keys do.
        const LanguageChoice::SourceTextsOnly sourceTexts;
        report = CheckReport::json(outcome());
    } else {
        report = CheckReport::text(outcome()).toUtf8();
    }
    return CommandOutput::print(report, err, kExitChecked);
}

} // namespace deved
