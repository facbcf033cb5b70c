/*
 * Parses arbitrary text as both kinds of program, and aborts if a manual program changes when it
 * is written and read again.
 */
#include "link/BagPlayLocalActionFile.h"
#include "records/ManualProgram.h"

using namespace vorn;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArrayView text(data, static_cast<qsizetype>(size));
    for (const ProgramKind kind : {ProgramKind::Block, ProgramKind::Manual})
        std::ignore = BagPlayLocalActionFile::BuildFromText(text, kind);
    if (const auto program = ManulDataInfo::FromJson(text)) {
        const auto copy = ManulDataInfo::FromJson(program->ToJson());
        // A copy that no longer parses counts as a change too.
        if (!copy || copy->ManualSaveInfo != program->ManualSaveInfo)
            qFatal("Saving changed the program");
    }
    return 0;
}
