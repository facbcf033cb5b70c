/*
 * Feeds the input in chunks to two decoders and aborts if the newer one's buffer outgrows a frame
 * or if a valid frame behind the noise is not found. The older decoder gets the same chunks with
 * no check on its results.
 */
#include "link/BLEProtocol.h"

using namespace vorn;

/// The first byte gives the size of the chunks.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    // Ranges from 1 to 256, because the byte is widened before the addition, so the loop always
    // moves on.
    const std::size_t chunkSize = data[0] + 1;
    BLEProtocol2 current;
    BLEProtocol older(current);
    Bytes buffer;
    for (std::size_t at = 1; at < size; at += chunkSize) {
        const ByteSpan chunk(data + at, std::min(chunkSize, size - at));
        older.AddCommandDataToBuff("ffe1", chunk);
        buffer.insert(buffer.end(), chunk.begin(), chunk.end());
        BLEProtocol2::GetCommandsFormList(buffer);
        if (buffer.size() > BLEProtocol2::MaxFrameSize)
            qFatal("The buffer is not bounded");
    }

    const BLECommand greeting{CommandType::HandShake};
    const Bytes frame = BLEProtocol2::TransferCommandToData(greeting);
    buffer.insert(buffer.end(), frame.begin(), frame.end());
    const std::vector<BLECommand> commands = BLEProtocol2::GetCommandsFormList(buffer);
    if (std::find(commands.begin(), commands.end(), greeting) == commands.end())
        qFatal("Noise held back the frame behind it");
    return 0;
}
