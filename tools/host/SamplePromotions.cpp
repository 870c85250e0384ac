/*
 * Puts the sample promotion files on the web server and serves their rules with a deadline that
 * stays in the future.
 */
#include "host/SamplePromotions.h"

#include "common/Consts.h"
#include "common/utils/Str.h"
#include "host/WebServer.h"
#include "platform/storage/Files.h"
#include "platform/time/Clock.h"

#include <filesystem>

namespace kestrova::host {
namespace {

std::string nextMidnight() {
    using namespace std::chrono;
    // Rounds down to the day in UTC and adds one: 100000 seconds give 86400 + 86400 = 172800.
    return Str::of(seconds{floor<days>(seconds{Clock::current().unixSeconds()}) + days{1}}.count());
}

} // namespace

void serveSamplePromotions(WebServer& web) {
    const std::filesystem::path folder = KESTROVA_MATERIALS_DIR;
    for (const std::filesystem::directory_entry& file : std::filesystem::directory_iterator{folder})
        web.serveFile("/materials/" + file.path().filename().string(), Files::read(file.path()).value_or(""));
    // The rules are read once, but the deadline is filled in at each request, so it moves on when
    // the host runs past midnight.
    web.serve(Consts::CONDITION_URL, [rules = Files::read(folder / "rules.json").value_or("")](const WebRequest&) {
        return Str::replace(rules, "MIDNIGHT", nextMidnight());
    });
}

} // namespace kestrova::host
