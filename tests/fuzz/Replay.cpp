/*
 * Runs each file named on the command line through the linked fuzz target, and returns 1 if none
 * is named.
 */
#include "records/FileHelper.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

int main(int argc, char** argv)
{
    for (const char* path : std::span(argv, argc).subspan(1)) {
        const QByteArray seed = vorn::FileHelper::GetFileBytes(path).value();
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(seed.data()), seed.size());
    }
    return argc > 1 ? 0 : 1;
}
