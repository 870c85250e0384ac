/*
 * Cuts the input into frames twice, once from a single packet and once from small ones, and
 * requires the same frames both times. Those frames, and one made by encrypting the input itself,
 * are decoded, described, read field by field and encoded again, and the second decoding must give
 * the same body. A broken rule leaves run as a std::runtime_error.
 */
#include "common/communication/BinaryCodec.h"
#include "common/communication/Message.h"
#include "fuzz/FuzzTarget.h"
#include "platform/data/Utf8.h"
#include "support/FakeServer.h"

namespace kestrova {
namespace {

void require(bool condition, const char* failure) {
    if (!condition)
        throw std::runtime_error(failure);
}

// A packetSize of 0 comes only with an empty input, where the loop does not start; with other
// input it would loop forever. One packet can complete several frames, so next is called until it
// has none.
std::vector<std::string> framesOf(std::string_view bytes, std::size_t packetSize) {
    FrameStream stream;
    std::vector<std::string> frames;
    for (std::size_t start = 0; start < bytes.size(); start += packetSize) {
        stream.append(bytes.substr(start, packetSize));
        while (const std::optional<std::string> frame = stream.next())
            frames.push_back(*frame);
    }
    return frames;
}

void readFields(const Row& row) {
    // The position runs one past the last field, so reading a missing field is tried too, even on
    // an empty row.
    for (std::size_t position = 0; position <= row.size(); ++position) {
        row.integer(position);
        const std::string text = row.text(position);
        require(Utf8::repaired(text) == text, "a field is not UTF-8");
    }
}

/// The input is both the bytes of a connection and, since few bytes decipher by chance, the text inside one frame.
class Frames final : public FuzzTarget {
public:
    void run(std::string_view input) override {
        const std::vector<std::string> frames = framesOf(input, input.size());
        // The packets have 1 to 7 bytes: an input of 9 bytes gives 1 + 2, so three packets of 3.
        require(frames == framesOf(input, 1 + input.size() % 7), "the frames depend on how the bytes arrive");
        for (const std::string& frame : frames)
            read(frame);
        if (const std::optional<std::string> frame = _codec.encryptor().encrypt(input))
            read(*frame);
    }

private:
    void read(const std::string& frame) const {
        const std::optional<Message> message = _codec.decode(frame);
        if (!message)
            return;
        message->describe();
        readFields(message->params());
        for (std::size_t position = 0; position < message->size(); ++position)
            for (const Row& row : message->rows(position))
                readFields(row);
        const std::optional<Message> again = _codec.decode(_codec.encode(*message).value());
        require(again && again->body() == message->body(), "a message changes on its way through the codec");
    }

    const BinaryCodec _codec{std::make_unique<BlowfishEncryptor>(TEST_CIPHER_KEY)};
};

} // namespace

std::unique_ptr<FuzzTarget> makeFramesTarget() {
    return std::make_unique<Frames>();
}

} // namespace kestrova
