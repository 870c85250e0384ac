/*
 * Feeds each file in a target's corpus folder to that target, with one test per kind, and fails on
 * whatever is thrown.
 */
#include "fuzz/FuzzTarget.h"
#include "platform/storage/Files.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace kestrova {

void PrintTo(const FuzzTarget::Kind& kind, std::ostream* out) {
    *out << kind.name;
}

namespace {

using Corpus = testing::TestWithParam<FuzzTarget::Kind>;

TEST_P(Corpus, DoesNoHarm) {
    const auto folder = std::filesystem::path{KESTROVA_SOURCE_DIR} / "tests/fuzz/corpus" / GetParam().name;
    for (const auto& file : std::filesystem::directory_iterator{folder}) {
        SCOPED_TRACE(file.path().string());
        // A new target for each file keeps inputs from affecting one another. An unreadable file
        // fails too, as value() then throws.
        EXPECT_NO_THROW(GetParam().make()->run(Files::read(file.path()).value()));
    }
}

INSTANTIATE_TEST_SUITE_P(Fuzz, Corpus, testing::ValuesIn(FuzzTarget::kinds()));

} // namespace
} // namespace kestrova
