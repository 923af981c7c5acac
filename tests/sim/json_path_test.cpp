/*
 * Pins how a dotted path finds or replaces a value inside a JSON document, how two values compare
 * under an operator given as text, and how one word of a script turns into a value. The lookups
 * share one constant document, while the replacing test works on a copy of it, so the tests do not
 * depend on their order.
 */
#include "app/sim/json_path.h"

#include <gtest/gtest.h>

namespace ww::sim {
namespace {

const Json kDoc = Json::parse(R"({"cash": 4, "cardDatas": [{"level": 1}, {"level": 3}],
                                  "Version": "", "sfxVolume": 0.6})");

TEST(JsonPath, FindsObjectKeysAndArrayIndexes) {
    EXPECT_EQ(JsonAt(kDoc, "cash"), Json(4));
    EXPECT_EQ(JsonAt(kDoc, "cardDatas.1.level"), Json(3));
    EXPECT_EQ(JsonAt(kDoc, ""), kDoc);
    // Six ways to miss: an unknown key, index 2 in an array of two, a key used on an array, a step
    // into a number, a negative index, and an index with a letter behind it.
    for (const char* missing : {"gold", "cardDatas.2.level", "cardDatas.x", "cash.value",
                                "cardDatas.-1", "cardDatas.1x"})
        EXPECT_FALSE(JsonAt(kDoc, missing).has_value()) << missing;
}

TEST(JsonPath, SetReplacesOnlyExistingValues) {
    Json doc = kDoc;
    EXPECT_TRUE(SetJsonAt(doc, "cardDatas.0.level", 7));
    EXPECT_EQ(doc["cardDatas"][0]["level"], 7);
    EXPECT_FALSE(SetJsonAt(doc, "cardDatas.9.level", 7));
    EXPECT_FALSE(SetJsonAt(doc, "nothing", 1));
    EXPECT_EQ(doc.size(), kDoc.size());
}

TEST(JsonPath, ComparesNumbersStringsAndOtherKinds) {
    const struct {
        Json left;
        const char* op;
        Json right;
        // std::nullopt means there is no answer, which is not the same as false: booleans can be
        // equal but have no order, and "~" is no operator, whereas "1" == 1 is answered with
        // false.
        std::optional<bool> result;
    } cases[] = {
        {4, "==", 4.0f, true},         {4, "<", 5, true},           {0.6f, ">=", 0.6f, true},
        {-1, ">", 0u, false},          {"b", ">", "a", true},       {"a", "!=", "a", false},
        {true, "==", true, true},      {Json::array({1}), "==", Json::array({1}), true},
        {true, "<", false, std::nullopt}, {1, "~", 1, std::nullopt}, {"1", "==", 1, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CompareJson(c.left, c.op, c.right), c.result)
            << c.left << " " << c.op << " " << c.right;
}

TEST(JsonPath, ScriptWordsAreJsonOrPlainText) {
    EXPECT_EQ(ParseValueWord("12"), Json(12));
    EXPECT_EQ(ParseValueWord("\"a b\""), Json("a b"));
    EXPECT_EQ(ParseValueWord("[1,2]"), Json::array({1, 2}));
    EXPECT_EQ(ParseValueWord("Kestrel"), Json("Kestrel"));
    // Nesting that comparing or printing could not walk without exhausting the stack.
    const std::string deep = std::string(200000, '[') + std::string(200000, ']');
    const Json word = ParseValueWord(deep);
    // Asserted rather than expected: were the word a nested array, the comparison below would have
    // to walk 200000 levels.
    ASSERT_TRUE(word.is_string());
    EXPECT_EQ(CompareJson(word, "==", word), true);
}

}  // namespace
}  // namespace ww::sim
