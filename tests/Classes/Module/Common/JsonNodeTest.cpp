/*
 * Checks the strict reading of JSON from the server: a value of the wrong type or out of range
 * gives an empty result instead of a converted one. JsonNode reads single values, JsonFields
 * gathers several into one record, and Reply takes the code out of a whole answer.
 */
#include "Module/Common/JsonNode.h"

#include <gmock/gmock.h>

#include "Module/Common/Reply.h"

namespace game {
namespace {

TEST(JsonNode, EachReaderTakesOnlyItsOwnType) {
    // A reader left empty here must refuse the value. 5000000000 exceeds 32 bits, so only the
    // 64-bit reader takes it, and 2^64 - 1 fits neither. Text that is no number reads as 0.
    struct Case {
        const char* json;
        std::optional<int> asInt = {};
        std::optional<long long> asInt64 = {};
        std::optional<long long> asTextInt64 = {};
        std::optional<bool> asBool = {};
    };
    const Case cases[] = {
        {.json = "-7", .asInt = -7, .asInt64 = -7},
        {.json = "5000000000", .asInt64 = 5000000000},
        {.json = "\"5000000000\"", .asTextInt64 = 5000000000},
        {.json = "\"none\"", .asTextInt64 = 0},
        {.json = "true", .asBool = true},
        {"18446744073709551615"},
        {"1e300"},
        {"1.5"},
        {"null"},
        {"[1]"},
        {"{}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        const JsonNode node = JsonNode::Parse(std::string("{\"key\":") + c.json + "}")["key"];
        ASSERT_TRUE(node.Exists());
        EXPECT_EQ(node.Int(), c.asInt);
        EXPECT_EQ(node.Int64(), c.asInt64);
        EXPECT_EQ(node.TextInt64(), c.asTextInt64);
        EXPECT_EQ(node.Bool(), c.asBool);
        // Lookups can be chained through values that are no objects and simply find nothing.
        EXPECT_FALSE(node["a"]["b"].Exists());
        EXPECT_TRUE(node.Members().empty());
    }
}

TEST(JsonNode, OneMistypedFieldSpoilsTheRecord) {
    const JsonNode node = JsonNode::Parse(R"({"id": "4", "count": 2, "list": []})");
    JsonFields good(node);
    good.Array("list");
    EXPECT_EQ(good.IfComplete(std::pair{good.TextInt("id"), good.Int("count")}), std::pair(4, 2));

    // A reader remembers a failed read, so the valid "id" read after the mistyped "count" does not
    // save the record.
    JsonFields bad(node);
    EXPECT_EQ(bad.IfComplete(std::pair{bad.TextInt("count"), bad.TextInt("id")}), std::nullopt);
}

TEST(Reply, HasNoCodeUnlessItIsAnObjectWithAnIntegerCode) {
    // 4294967296 is 2^32 and would become 0, a success, if cut to 32 bits. The last body nests
    // 100,000 arrays, which the parser must reject without exhausting the stack.
    const std::string bodies[] = {"",
                                  "<html>",
                                  "0",
                                  "[0]",
                                  R"({"code": "0"})",
                                  R"({"code": null})",
                                  R"({"code": 1e999})",
                                  R"({"code": 4294967296})",
                                  R"({"code": 0, "value": )" + std::string(100'000, '[')};
    for (const std::string& body : bodies) {
        EXPECT_EQ(Reply(body).Code(), std::nullopt) << body.substr(0, 40);
        EXPECT_FALSE(Reply(body).Succeeded());
    }
    EXPECT_EQ(Reply(R"({"code": 3})").Code(), 3);
    EXPECT_TRUE(Reply(R"({"code": 0})").Succeeded());
}

}  // namespace
}  // namespace game
