/*
 * Tests the way of a message from its parameters to the bytes on the wire and back. Message writes
 * and parses the text with its separators, BlowfishEncryptor turns it into padded blocks, and
 * FrameStream puts the length in front. The Transport tests feed such frames to a
 * CommunicationManager through a fake connection and note in one list what its handler hears, so
 * that lost, extra and misordered calls all show.
 */
#include "common/communication/BinaryCodec.h"
#include "common/communication/CommunicationManager.h"
#include "common/utils/KSTrace.h"
#include "platform/events/EventLoop.h"
#include "platform/time/ManualClock.h"
#include "support/FakeServer.h"

#include <gmock/gmock.h>

#include <climits>

namespace kestrova {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

std::string hex(std::string_view bytes) {
    constexpr std::string_view digits = "0123456789abcdef";
    std::string text;
    // Read as unsigned, since a byte such as cf would otherwise be negative and index before the
    // digits: 207 / 16 is 12 and 207 % 16 is 15.
    for (const unsigned char byte : bytes)
        text += {digits[byte / 16], digits[byte % 16]};
    return text;
}

std::string frameOf(std::string_view body) {
    return FrameStream::frame(BlowfishEncryptor{TEST_CIPHER_KEY}.encrypt(body).value()).value();
}

TEST(Message, IsWrittenWithItsSeparators) {
    EXPECT_EQ(Message{"XX"}.body(), "XX]]");
    EXPECT_EQ((Message{"B1", "", {"7", 0.1, ""}}.body()), "B1]]7[0.1[");
    // A row ends with ~ and its fields are parted by ^, so a list without rows is still written as
    // a single ~ and stays distinct from an empty text.
    EXPECT_EQ((Message{"ZZ", "t", {std::vector<Row>{{"a", 1}, {"c", "d"}}, std::vector<Row>{}}}.body()),
              "ZZ]t]a^1~c^d~[~");
}

TEST(Message, IsReadIntoParameters) {
    EXPECT_FALSE(Message::parse("C1]token"));
    EXPECT_EQ(Message::parse("C1]]")->size(), 0U);
    EXPECT_THAT(Message::parse("C1]]a[")->params().texts(), ElementsAre("a", ""));
    // The parameters end at a further ], so z is not read.
    EXPECT_THAT(Message::parse("A1]]x[y]z")->params().texts(), ElementsAre("x", "y"));
    EXPECT_EQ(Message::parse("G0]secret]1")->loginToken(), "secret");

    // A parameter is a list as soon as it holds ^ or ~. The ~ after the last row may be missing,
    // empty rows are skipped as in a^b~~c, and plain text has no rows.
    const Message lists = Message::parse("ZZ]]~[a^b[a~[a^b~~c[plain").value();
    EXPECT_THAT(lists.rows(0), IsEmpty());
    EXPECT_EQ(lists.text(0), "");
    EXPECT_THAT(lists.rows(1), ElementsAre(Row{"a", "b"}));
    EXPECT_THAT(lists.rows(2), ElementsAre(Row{"a"}));
    EXPECT_THAT(lists.rows(3), ElementsAre(Row{"a", "b"}, Row{"c"}));
    EXPECT_THAT(lists.rows(4), IsEmpty());
}

TEST(Message, MissingAndMalformedParametersReadAsNothing) {
    // Text without a number reads as 0, fractions are cut towards zero, and values too large stop
    // at INT_MAX. An index outside the list, even a negative one, is allowed.
    const Message message = Message::parse("ZZ]]twelve[-7.9[1e99").value();
    EXPECT_EQ(message.integer(0), 0);
    EXPECT_EQ(message.integer(1), -7);
    EXPECT_EQ(message.integer(2), INT_MAX);
    EXPECT_EQ(message.text(3), "");
    EXPECT_EQ(message.real(-1), 0);
    EXPECT_THAT(message.rows(99), IsEmpty());
}

TEST(BlowfishEncryptor, AgreesWithAnotherBlowfish) {
    const BlowfishEncryptor cipher{TEST_CIPHER_KEY};
    EXPECT_EQ(hex(*cipher.encrypt("XX]]")), "cf776d2253b446f7");
    // Fixed results catch an error that encrypting and decrypting share. This body fills 16 bytes
    // exactly and still grows to 24, because padding is added even to full blocks.
    EXPECT_EQ(hex(*cipher.encrypt("C1]]en[1.05[[[20")), "e403729fdbd5c94ea1daeeb9729cdb83c15e8b8295d2260f");
}

TEST(BlowfishEncryptor, RefusesBadPaddingAndBadKeys) {
    const BlowfishEncryptor cipher{TEST_CIPHER_KEY};
    // Each text fills one block, so encrypting adds a second one with the padding, and substr
    // drops it again. Decrypting then takes the text's own last byte for the padding length: 0 and
    // 9 lie outside 1 to 8, and 2 is not preceded by another 2.
    for (const std::string& lastBlock : {"1234567\x00"s, "1234567\x09"s, "123456\x01\x02"s})
        EXPECT_FALSE(cipher.decrypt(cipher.encrypt(lastBlock)->substr(0, 8))) << hex(lastBlock);
    EXPECT_FALSE(BlowfishEncryptor{""}.encrypt("XX]]"));
}

class Transport : public testing::Test, public ICommunicationHandler {
protected:
    Transport() { reconnect(); }

    void reconnect() {
        manager.connect("host", 1);
        peer().accept();
    }
    // The newest connection; after reconnect() this is no longer the one used before.
    FakeConnection& peer() { return *network.connections.back(); }

    void handleConnected() override {}
    void handleError(const std::string& /*reason*/) override { heard.emplace_back("error"); }
    void handleDisconnect() override { heard.emplace_back("closed"); }
    void handleMessage(const Message& message) override {
        // Noted before the callback runs, so a message is on the list even when its callback
        // disconnects or throws.
        heard.push_back(message.body());
        if (onMessage)
            onMessage();
    }

    ManualClock clock;
    FakeNetwork network;
    CommunicationManager manager{*this, std::make_unique<BlowfishEncryptor>(TEST_CIPHER_KEY)};
    std::vector<std::string> heard;
    Callback onMessage;
};

TEST_F(Transport, FramesAreReadHoweverTheStreamIsCut) {
    // Its 404 bytes are padded to 408, or 0198 in hex, so both bytes of the length are needed and
    // a cut between them matters.
    const std::string longBody = "B2]]" + std::string(400, 'x');
    const std::string stream = frameOf("A1]]שלום") + frameOf(longBody) + frameOf("XX]]");
    for (std::size_t piece = 1; piece <= stream.size(); ++piece) {
        for (std::size_t at = 0; at < stream.size(); at += piece)
            peer().feed(stream.substr(at, piece));
        ASSERT_THAT(std::exchange(heard, {}), ElementsAre("A1]]שלום", longBody, "XX]]")) << piece;
    }
}

TEST_F(Transport, ABadFrameCostsOnlyItself) {
    // In turn: no content, a length that is no multiple of the block, a block that does not
    // decrypt to a message, the largest length, and two properly encrypted bodies that are not
    // messages. The connection stays the same throughout.
    for (const std::string& bad : {"\0\0"s, "\0\3abc"s, "\0\x08garbage!"s, "\xff\xff" + std::string(65535, 'x'),
                                   frameOf("no brackets"), frameOf("")}) {
        peer().feed(bad + frameOf("XX]]"));
        EXPECT_THAT(std::exchange(heard, {}), ElementsAre("XX]]")) << hex(bad.substr(0, 12));
    }
}

TEST_F(Transport, InvalidUtf8IsRepairedAndShiftsNoParameter) {
    // The byte c3 announces a two-byte character. A decoder that took the next byte along with it
    // would swallow the separator and join both parameters.
    peer().feed(frameOf("B6]]Ren\xc3[7"));
    EXPECT_THAT(heard, ElementsAre("B6]]Ren\uFFFD[7"));
}

TEST_F(Transport, ANewConnectionStartsWithAnEmptyStream) {
    // Two bytes of length and seven of content, which leaves the frame unfinished. Were they kept,
    // the first bytes on the new connection would be taken for its rest.
    peer().feed(frameOf("B2]]cut short").substr(0, 9));
    peer().close();
    reconnect();
    peer().feed(frameOf("C1]]"));
    EXPECT_THAT(heard, ElementsAre("closed", "C1]]"));
}

TEST_F(Transport, AHandlerThatDisconnectsHearsNothingMore) {
    onMessage = [&] { manager.disconnect(); };
    // Both frames arrive in one piece, so the second is already there when the first one's handler
    // disconnects. Closing the peer afterwards must not be reported either.
    peer().feed(frameOf("C2]]") + frameOf("A1]]"));
    peer().close();
    EXPECT_THAT(heard, ElementsAre("C2]]"));
}

TEST_F(Transport, AHandlerThatFailsStillHearsTheNextFrame) {
    // The error handler is shared by the whole process, so it is taken back below before the
    // result is checked.
    EventLoop::setErrorHandler([](const std::string&) {});
    onMessage = [] { throw std::runtime_error("handler"); };
    peer().feed(frameOf("A1]]") + frameOf("A2]]"));
    EventLoop::setErrorHandler(nullptr);
    EXPECT_THAT(heard, ElementsAre("A1]]", "A2]]"));
}

TEST_F(Transport, EachMessageLeavesAsOneFrameUnlessItIsTooLong) {
    KSTrace::reset();
    KSTrace::registerDebugGroup(KSTrace::COMMUNICATION_LOG_GORUP_ID, KSTrace::LOG_ONLY_LEVEL);
    // With ZZ]] the body has 65528 bytes, a full number of blocks, so padding makes it 65536, one
    // more than a two-byte length can hold. One x less gives 65527, padded to 65528 or fff8.
    manager.send(Message{"ZZ", "", {std::string(65524, 'x')}});
    EXPECT_THAT(KSTrace::getLog(), HasSubstr("too long"));
    KSTrace::reset();
    manager.send(Message{"XX"});
    // Nothing else has been written, so no part of the refused message went out.
    EXPECT_EQ(hex(std::exchange(peer().written, {})), "0008cf776d2253b446f7");

    manager.send(Message{"ZZ", "", {std::string(65523, 'x')}});
    EXPECT_EQ(hex(std::exchange(peer().written, {}).substr(0, 2)), "fff8");

    manager.codec = std::make_unique<BinaryCodec>();
    manager.send(Message{"XX"});
    // This codec sends the body unencrypted behind a length of four bytes, highest first.
    EXPECT_EQ(peer().written, "\0\0\0\4XX]]"s);
}

} // namespace
} // namespace kestrova
