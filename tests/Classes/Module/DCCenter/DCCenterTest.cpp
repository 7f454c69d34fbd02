/*
 * Checks the store of game objects: creation by kind and id, typed attributes, callbacks on
 * changes and on an object's life, and the reuse of memory. Each test starts with a player object
 * of id 1, made after the center has been initialised and launched. Callbacks add a word to
 * m_calls, so the order and number of calls can be compared, while refused operations show up as
 * failed checks.
 */
#include "Module/DCCenter/DCCenter.h"

#include <malloc.h>
#include <utility>

#include "tests/Classes/support/GameTest.h"

namespace {

using testing::ElementsAre;
using testing::SizeIs;

class DCCenterTest : public test::CoreTest {
public:
    void SetUp() override {
        CoreTest::SetUp();
        m_center.Initialize(g_core);
        m_center.Launch(g_core);
        m_tank = g_dccenter->CreateObjectByID(dc::player::kKind, 1);
        ASSERT_TRUE(m_tank);
    }

    /// A callback that notes its name and then does `action`.
    IObject::AttributeHandle Noting(
        const char* name, std::function<void()> action = [] {}) {
        return {[this, name, action = std::move(action)](auto&&...) {
                    // The name is noted before the action runs, so a callback that destroys its
                    // own object is still recorded.
                    m_calls.push_back(name);
                    action();
                },
                name, name};
    }
    std::vector<std::string> TakeCalls() { return std::exchange(m_calls, {}); }

    void OnDefense(tcore::ICore*, IObject*, const dc::layout&, const long long& old, const long long& now, bool flag) {
        // The value arrives as a reference into memory that the center lays out, and a long long
        // must be aligned there.
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(&now) % alignof(long long), 0u);
        m_calls.push_back(tools::Format("%lld>%lld %d", old, now, flag));
    }
    void NoteObject(tcore::ICore*, IObject* object) {
        // The object has to be findable by its id during its callbacks, on creation as well as on
        // destruction.
        EXPECT_EQ(g_dccenter->FindObject(object->GetID()), object);
        m_calls.push_back(object->GetName());
    }
    void DestroyAll(tcore::ICore*, IObject*) { g_dccenter->CleanupObject(); }

    game::DCCenter m_center;
    IObject* m_tank = nullptr;
    std::vector<std::string> m_calls;
};

TEST_F(DCCenterTest, RefusesATakenIdAnUnknownKindAndAnObjectThatIsGone) {
    // Ids are shared by all kinds: a prop cannot have the 1 that the player holds.
    EXPECT_FALSE(g_dccenter->CreateObjectByID(dc::prop::kKind, 1));
    EXPECT_FALSE(g_dccenter->CreateObjectByID("dragon", 2));
    g_dccenter->Recove(m_tank);
    g_dccenter->Recove(m_tank);
    EXPECT_FALSE(g_dccenter->FindObject(1));
    EXPECT_THAT(m_checks.Take(),
                ElementsAre("object player id 1 is exists", "what's this, dragon", "where is this object 1"));
}

TEST_F(DCCenterTest, RefusesDescriptorsAndIndexesThatAreNotTheKinds) {
    EXPECT_TRUE(m_tank->SetAttrFloatByIndex(25, 80));
    // Shows that index 25 and the descriptor cur_hp mean the same float attribute, which the first
    // refusal below then addresses as an integer.
    EXPECT_EQ(m_tank->GetAttrFloat(dc::player::cur_hp), 80);

    EXPECT_FALSE(m_tank->SetAttrInt64ByIndex(25, 1));
    EXPECT_FALSE(m_tank->SetAttrInt64ByIndex(-1, 1));
    EXPECT_FALSE(m_tank->SetAttrStringByIndex(75, "a"));
    EXPECT_FALSE(m_tank->SetAttrFloat(dc::bullet::x, 1));
    // A refused read gives a neutral value, 0 or an empty text, and counts as a failed check just
    // like a refused write.
    EXPECT_EQ(m_tank->GetAttrFloat(dc::monster::born_x), 0);
    EXPECT_STREQ(m_tank->GetAttrString(dc::player::cur_hp), "");
    EXPECT_FALSE(m_tank->FindTable(7));
    EXPECT_THAT(m_checks.Take(), SizeIs(7));
}

TEST_F(DCCenterTest, CallsThoseForAnyAttributeFirstAndSkipsOnlyEqualIntegers) {
    m_tank->RegAttrModifyCall(dc::player::x, Noting("x1"));
    m_tank->RegAttrModifyAnyCall(Noting("any"));
    m_tank->RegAttrModifyCall(dc::player::x, Noting("x2"));
    // The same handler is registered twice but called once for a change.
    for (int i = 0; i < 2; ++i) {
        m_tank->TRegAttrModifyCall(dc::player::emergency_defense, HANDLER(DCCenterTest::OnDefense));
    }

    // The float is 0 already, yet the write calls everyone. Writing 5 over 5 to the integer below
    // succeeds without a call.
    m_tank->SetAttrFloat(dc::player::x, 0);
    EXPECT_THAT(TakeCalls(), ElementsAre("any", "x1", "x2"));
    m_tank->SetAttrInt64(dc::player::emergency_defense, 5, true);
    EXPECT_TRUE(m_tank->SetAttrInt64(dc::player::emergency_defense, 5));
    EXPECT_THAT(TakeCalls(), ElementsAre("any", "0>5 1"));
}

TEST_F(DCCenterTest, CutsTextsAndKeepsTheOldOneThroughNestedWrites) {
    m_tank->SetAttrString(dc::player::player_name, "before");
    const auto onName = [this](tcore::ICore*, IObject* tank, const dc::layout&, const void* old, const void* now,
                               bool) {
        // Writes another text before the old one is read. If both passed through one shared
        // buffer, "before" would be lost here.
        tank->SetAttrString(dc::player::img_url, "nested");
        m_calls = {static_cast<const char*>(old), static_cast<const char*>(now)};
    };
    m_tank->RegAttrModifyCall(dc::player::player_name, {onName, this, "onName"});
    m_tank->SetAttrString(dc::player::player_name, std::string(300, 'n').c_str());
    // Of the 300 characters 255 are kept, and the attribute checked next must still be 0,
    // untouched by the long text.
    EXPECT_THAT(m_calls, ElementsAre("before", std::string(255, 'n')));
    EXPECT_EQ(m_tank->GetAttrFloat(dc::player::attack_speed_rate), 0);
}

TEST_F(DCCenterTest, AChangeCallbackMayRegisterOthersAndDestroyItsObject) {
    const auto destroy = [this] {
        g_dccenter->Recove(m_tank);
        g_dccenter->CreateObjectByID(dc::player::kKind, 1);
    };
    // Callbacks added during a change wait for the next one, so the first write notes only
    // "first". In the second write "destroys" removes the object, and "too late", registered
    // behind it, is no longer called.
    m_tank->RegAttrModifyCall(dc::player::y, Noting("first", [&] {
                                  m_tank->RegAttrModifyCall(dc::player::y, Noting("destroys", destroy));
                                  m_tank->RegAttrModifyCall(dc::player::y, Noting("too late"));
                              }));
    m_tank->SetAttrFloat(dc::player::y, 1);
    EXPECT_THAT(TakeCalls(), ElementsAre("first"));
    m_tank->SetAttrFloat(dc::player::y, 2);
    EXPECT_THAT(TakeCalls(), ElementsAre("first", "destroys"));
    // The new object took over the id inside the callback, but neither the value 2 nor the
    // remaining callbacks.
    EXPECT_EQ(g_dccenter->FindObject(1)->GetAttrFloat(dc::player::y), 0);
}

TEST_F(DCCenterTest, LifeCallbacksRunOnceForEachObjectEvenWhenTheyDestroyIt) {
    g_dccenter->RegisterCreatedCall(dc::prop::kKind, HANDLER(DCCenterTest::NoteObject));
    g_dccenter->CreateObjectByID(dc::prop::kKind, 2);
    g_dccenter->CreateObjectByID(dc::bullet::kKind, 3);
    EXPECT_THAT(TakeCalls(), ElementsAre("prop"));

    g_dccenter->RegisterAnyDestoryedCall(HANDLER(DCCenterTest::NoteObject));
    g_dccenter->RegisterAnyDestoryedCall(HANDLER(DCCenterTest::NoteObject));
    // Destroying the player destroys everything, the player included, while its own removal is
    // under way. Each object must still be noted once, although NoteObject is registered twice.
    g_dccenter->RegisterDestoryedCall(dc::player::kKind, HANDLER(DCCenterTest::DestroyAll));
    g_dccenter->Recove(m_tank);
    EXPECT_THAT(TakeCalls(), testing::UnorderedElementsAre("player", "prop", "bullet"));

    g_dccenter->RegisterAnyCreatedCall(HANDLER(DCCenterTest::DestroyAll));
    // The callback destroys the object before creation returns, so the caller gets null and not a
    // dangling pointer.
    EXPECT_FALSE(g_dccenter->CreateObjectByID(dc::prop::kKind, 4));
}

TEST_F(DCCenterTest, ReusesItsMemoryZeroed) {
    constexpr int kCount = 500;
    const auto fill = [] {
        for (int id = 1; id <= kCount; ++id) {
            IObject* tank = g_dccenter->CreateObjectByID(dc::player::kKind, id);
            IRow* buff = tank->FindTable(dc::player::kBuffTable)->AddRowKeyInt64(id);
            // The values written below are ids from 1 up, so leftovers could not cancel out and a
            // sum of 0 means that both are 0. A failure leaves only this lambda, not the test.
            ASSERT_EQ(tank->GetAttrInt64(dc::player::kpi) + buff->GetDataInt64(dc::player::kBuffLevelColumn), 0);
            tank->SetAttrInt64(dc::player::kpi, id);
            buff->SetDataInt64(dc::player::kBuffLevelColumn, id);
        }
    };
    // Removes the player made by SetUp, whose id 1 the fill needs. The first fill makes the center
    // get its memory; only the second, which should find it ready, is measured.
    g_dccenter->CleanupObject();
    fill();
    g_dccenter->CleanupObject();

    // The logger's thread shares the heap, so the bound is not 0 but less than one allocation for each object.
    constexpr std::size_t kSmallestAllocation = 32;
    const std::size_t before = mallinfo2().uordblks;
    fill();
    // The bound is 500 * 32 / 2 = 8000 bytes, while one smallest allocation for each object would
    // already take 16000.
    EXPECT_LT(mallinfo2().uordblks, before + kCount * kSmallestAllocation / 2);
}

}  // namespace
