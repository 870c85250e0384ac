// The entry points of libFuzzer. tools/fuzz runs this program as: fuzzer --target=NAME [libFuzzer's arguments]
#include "fuzz/FuzzTarget.h"
#include "platform/Application.h"
#include "support/Garbler.h"

#include <QtGlobal>

#include <cstdint>
#include <cstdio>
#include <span>

using namespace kestrova;

namespace {

/// What earlier inputs have left behind in a client is cleared away this often.
constexpr int INPUTS_PER_TARGET = 500;

const FuzzTarget::Kind* chosen = nullptr;

std::string textOf(const std::uint8_t* data, std::size_t size) {
    return {data, data + size};
}

std::size_t write(const std::string& text, std::uint8_t* data, std::size_t maxSize) {
    return text.copy(reinterpret_cast<char*>(data), maxSize);
}

} // namespace

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

extern "C" int LLVMFuzzerInitialize(int* count, char*** arguments) {
    for (const char* argument : std::span{*arguments, static_cast<std::size_t>(*count)})
        for (const FuzzTarget::Kind& kind : FuzzTarget::kinds())
            if (argument == std::string{"--target="} + kind.name)
                chosen = &kind;
    if (!chosen) {
        std::fputs("--target=NAME must name one of the folders of tests/fuzz/corpus\n", stderr);
        std::exit(EXIT_FAILURE);
    }
    // Neither the application nor the last target is destroyed: at exit, the statics that they use have gone.
    [[maybe_unused]] static const auto* const volatile application = new Application{true};
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static auto& target = *new std::unique_ptr<FuzzTarget>;
    if (static int inputs = 0; inputs++ % INPUTS_PER_TARGET == 0) {
        target.reset();
        target = chosen->make();
    }
    target->run({reinterpret_cast<const char*>(data), size});
    return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
    if (seed % 5 == 0)
        return LLVMFuzzerMutate(data, size, maxSize);
    // Several changes at once, since running an input costs far more than making one.
    Garbler garbler{seed};
    std::string text = textOf(data, size);
    if (seed % 3 == 0)
        text = garbler.changePiece(text);
    for (unsigned changes = seed % 8; changes > 0; --changes)
        text = garbler.changeValue(text);
    return write(text, data, maxSize);
}

extern "C" std::size_t LLVMFuzzerCustomCrossOver(const std::uint8_t* data, std::size_t size, const std::uint8_t* other,
                                                 std::size_t otherSize, std::uint8_t* result, std::size_t maxSize,
                                                 unsigned seed) {
    return write(Garbler{seed}.splice(textOf(data, size), textOf(other, otherSize)), result, maxSize);
}
