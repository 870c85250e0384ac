/*
 * Checks the language files against each other, against the validation codes and against the text
 * keys that the skin and the sources name. Language reads one XML file into its keys and texts,
 * and the tests compare these with English or look keys up in them. The search for used keys works
 * on raw text: literalsIn() cuts quoted identifiers out of JSON or C++, SkinNames sorts those of
 * the skin into keys and child names, and keysInCode() judges the sources with the help of these
 * child names. So the whole skin has to be scanned before the first source file.
 */
#include "common/Consts.h"
#include "platform/data/Xml.h"
#include "platform/storage/Files.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <set>

namespace kestrova {
namespace {

namespace fs = std::filesystem;
using namespace Consts;
using testing::ElementsAre;
using testing::IsEmpty;
using Names = std::set<std::string>;

// An unreadable file counts as empty, so for a language file the complaint comes from Language and
// not from here.
std::string contentsOf(const fs::path& file) {
    return Files::read(file.string()).value_or("");
}

// Extensions are compared with their dot, as in ".json". A folder that does not exist makes the
// iterator throw, so a test cannot pass just because it found nothing to read.
std::vector<fs::path> filesBelow(const fs::path& folder, const Names& extensions) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator{KESTROVA_SOURCE_DIR / folder}) {
        if (extensions.contains(entry.path().extension().string())) {
            files.push_back(entry.path());
        }
    }
    return files;
}

struct Language {
    explicit Language(std::string_view code) {
        const auto file = KESTROVA_SOURCE_DIR "/assets/languages/Kestrova_" + std::string{code} + ".xml";
        auto resources = Xml::childrenOfRoot(contentsOf(file));
        if (!resources) {
            throw std::runtime_error{file + " is missing or not well-formed"};
        }
        for (XmlElement& resource : *resources) {
            // The reference points into the vector and holds only until the next emplace_back,
            // thus for this one round.
            const std::string& key = keys.emplace_back(resource.attributes["key"]);
            EXPECT_EQ(resource.name, "resource") << key << " in " << file;
            // For a repeated key emplace keeps the first text and reports false, while the vector
            // above gets the key a second time.
            EXPECT_TRUE(texts.emplace(key, resource.attributes["value"]).second) << key << " is twice in " << file;
        }
    }

    std::vector<std::string> keys;
    std::map<std::string, std::string> texts;
};

/// Lone braces are included, so that a mistyped placeholder shows.
Names placeholdersIn(const std::string& text) {
    // The alternatives are tried in order, so "{0} of {x}" gives "{0}", "{" and "}". As the result
    // is a set, a translation may move a placeholder or repeat it.
    static const std::regex placeholder{R"(\{\d+\}|[{}])"};
    return {std::sregex_token_iterator{text.begin(), text.end(), placeholder}, {}};
}

/// A quoted identifier in C++ or JSON, with the part of its statement or object that leads up to it.
struct Literal {
    std::string lead;
    std::string name;
};

std::vector<Literal> literalsIn(const std::string& source) {
    const auto isWordCharacter = [](unsigned char c) { return std::isalnum(c) != 0 || c == '_'; };
    std::vector<Literal> literals;
    // Closing quotes are tried as opening ones too: in f("a", "b") the one after a is followed by
    // a comma, so no name begins there. Sentences, paths and other texts with more than word
    // characters are passed over.
    for (auto quote = source.find('"'); quote != std::string::npos; quote = source.find('"', quote + 1)) {
        const auto begin = source.begin() + static_cast<std::ptrdiff_t>(quote) + 1;
        const auto end = std::find_if_not(begin, source.end(), isWordCharacter);
        if (end != begin && end != source.end() && *end == '"') {
            // With no such character before the quote, find_last_of gives npos, and adding one
            // wraps to 0, the start of the source. The lead keeps earlier arguments, which keyCall
            // needs to recognize the second argument of a message window.
            const auto statement = source.find_last_of(";{}", quote) + 1;
            literals.push_back({.lead = source.substr(statement, quote - statement), .name = {begin, end}});
        }
    }
    return literals;
}

struct SkinNames {
    void scan(const std::string& json) {
        static const std::regex keyMember{R"("key"\s*:\s*$)"};
        // Member names end up among the children as well: {"name": "title_lbl", "key": "skip_lbl"}
        // adds name, title_lbl and key there, and skip_lbl to the keys.
        for (const Literal& literal : literalsIn(json)) {
            (std::regex_search(literal.lead, keyMember) ? keys : children).insert(literal.name);
        }
    }

    Names keys;
    Names children;
};

/// Keys and the skin's children are named alike. What a text look-up or a message window is given is a key; any other
/// name of that form, as in a table, is a key unless it is looked up as a child or the skin has such a child.
Names keysInCode(const std::string& source, const Names& children) {
    static const std::regex keyCall{R"((get(Tokenized)?Text\(|<Message(Dialog)?Window>\([^,]*,)\s*$)"};
    static const std::regex childCall{R"(\b((child|find)<\w+>|label)\(\s*$)"};
    static const std::regex keyForm{R"([A-Za-z]\w*(_lbl|_txt|Title))"};
    Names keys;
    for (const Literal& literal : literalsIn(source)) {
        // A name such as "family_" is only the start of a key that the code completes at run time,
        // so it cannot be looked up as it stands.
        const bool isPrefix = literal.name.ends_with('_');
        const bool isGivenAsKey = !isPrefix && std::regex_search(literal.lead, keyCall);
        if (isGivenAsKey || (std::regex_match(literal.name, keyForm) && !children.contains(literal.name) &&
                             !std::regex_search(literal.lead, childCall))) {
            keys.insert(literal.name);
        }
    }
    return keys;
}

TEST(Languages, HaveTheSameKeysAndPlaceholders) {
    const Language english{"en"};
    for (const std::string_view code : VALID_LANGUAGES) {
        SCOPED_TRACE(code);
        const Language language{code};
        // Vectors are compared, so the order of the keys counts too. The test has to stop here on
        // a difference, because at() below throws for a key that English lacks.
        ASSERT_THAT(language.keys, testing::ContainerEq(english.keys));
        for (const auto& [key, text] : language.texts) {
            EXPECT_NE(text, "") << key;
            EXPECT_EQ(placeholdersIn(text), placeholdersIn(english.texts.at(key))) << key;
        }
    }
}

TEST(Languages, ExplainEveryRefusedMove) {
    const std::set<int> neverShown{ERROR_MELD_SHOW_MELD_OPTIONS,      ERROR_MELD_SHOW_ADD_OPTIONS,
                                   VALIDATION_SWITCH_SUCSSES,         ERROR_SWITCH,
                                   VALIDATION_SUCSSES_DISCARD_JOKER,  VALIDATION_SUCSSES_DISCARD_WILDCARD,
                                   VALIDATION_SWITCH_BURRACO_SUCSSES, ERROR_LAST_CARD_PICKUP_BLOCK,
                                   SEND_CANASTA_VALIDATE_PICKUP,      CANASTA_SAME_RANK_MELD,
                                   SEND_VALIDATE_PICKUP_AND_SAME_RANK};
    const std::set<int> withOpeningScore{ERROR_DISCARD_THRESHOLD_VIOLATION, ERROR_ADD_THRESHOLD_VIOLATION,
                                         ERROR_SWITCH_THRESHOLD_VIOLATION, INITIAL_MELDING_VIOLATION};
    Language english{"en"};
    for (int code = VALIDATION_SUCSSES + 1; code <= SEND_VALIDATE_PICKUP_AND_SAME_RANK; ++code) {
        if (!neverShown.contains(code)) {
            // The operator adds an empty text for a missing key, so a code without explanation
            // fails the next check by its number. That is why english is not const here.
            const std::string& text = english.texts["validationError_" + std::to_string(code) + "_txt"];
            EXPECT_NE(text, "") << code;
            EXPECT_EQ(placeholdersIn(text), withOpeningScore.contains(code) ? Names{"{0}"} : Names{}) << code;
        }
    }
}

TEST(Languages, HaveATextForEveryKeyInUse) {
    const Language english{"en"};
    // Works on its own copy of the names and returns those left without a text, so that a failure
    // prints exactly them.
    const auto withoutText = [&](Names keys) {
        std::erase_if(keys, [&](const std::string& key) { return english.texts.contains(key); });
        return keys;
    };

    SkinNames skin;
    for (const fs::path& file : filesBelow("assets/skin", {".json"})) {
        skin.scan(contentsOf(file));
    }
    EXPECT_THAT(withoutText(skin.keys), IsEmpty()) << "named by the skin";
    for (const fs::path& file : filesBelow("src", {".h", ".cpp"})) {
        EXPECT_THAT(withoutText(keysInCode(contentsOf(file), skin.children)), IsEmpty()) << "named by " << file;
    }
}

TEST(Languages, TheScanTellsKeysFromChildNames) {
    SkinNames skin;
    skin.scan(R"([{"name": "title_lbl", "key": "skip_lbl"}, {"name": "shadow_lbl"}])");
    EXPECT_THAT(skin.keys, ElementsAre("skip_lbl"));

    const std::string code = R"(
        const Label labels[] = {{"shadow_lbl", "inTable_lbl"}};
        clip->child<TextField>("timer_lbl")->setText(texts.getText("title_lbl"));
        mc->label("pool_txt")->setText(mc->find<TextField>("sum_txt")->text());
        Window::open<MessageDialogWindow>(MESSAGE_WINDOW_TYPE_ALERT,
                                          "odd_message", {"parameter"});
        texts.getTokenizedText("family_" + code + "_txt", {});)";
    // The table entry shadow_lbl is dropped as a child of the skin, whereas title_lbl, also a
    // child, stays because getText() is given it. The message window's second argument counts
    // whatever its form.
    EXPECT_THAT(keysInCode(code, skin.children), ElementsAre("inTable_lbl", "odd_message", "title_lbl"));
}

} // namespace
} // namespace kestrova
