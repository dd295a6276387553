/*
 * Registers handlers of two small components under a message name and checks whom a send reaches
 * and in what order. Each Ear appends to one shared string, so the string tells who heard and
 * when; Ping hands it over and empties it.
 */
#include "framework/messages/msg.h"

#include "support/engine_test.h"

namespace mibbo::framework {
namespace {

enum class Key { Ping };
MIBBO_ENUM(Key, Ping);

class Ear final : public Component {
public:
    void Hear() { *heard += Object().Name(); }
    void HearText(const std::string& text, int times) { *heard += text + std::to_string(times); }
    void Meddle() {
        Msg::Remove("Ping", other, &Ear::Hear);
        Msg::Add("Ping", this, &Ear::Hear);
        Msg::Remove("Ping", this, &Ear::Meddle);
    }

    std::string* heard = nullptr;
    Ear* other = nullptr;
};

class MsgTest : public EngineTest {
protected:
    Ear& MakeEar(const char* name) {
        return SceneObject::Create(name).Add<Ear>([this](Ear& ear) { ear.heard = &heard; });
    }

    std::string Ping() {
        Msg::Send(Key::Ping);
        return std::exchange(heard, {});
    }

    std::string heard;
    Ear& a = MakeEar("a");
    Ear& b = MakeEar("b");
};

TEST_F(MsgTest, ReachesOwnersThatAreAliveAndActiveInOrder) {
    for (Ear* ear : {&b, &a, &b}) Msg::Add("Ping", ear, &Ear::Hear);
    Msg::Add("Ping", &a, &Ear::Hear, nullptr);
    a.SetEnabled(false);
    // Four handlers are registered, b, a, b and a. Disabling the component silences nobody, while
    // the last one, added with nullptr, is not heard. One Remove below takes out both of b's.
    EXPECT_EQ(Ping(), "bab");
    a.Object().SetActive(false);
    EXPECT_EQ(Ping(), "bb");
    a.Object().SetActive(true);
    Msg::Remove("Ping", &b, &Ear::Hear);
    EXPECT_EQ(Ping(), "a");
    a.Object().DestroyNow();
    EXPECT_EQ(Ping(), "");
}

TEST_F(MsgTest, ASendWorksOnASnapshot) {
    a.other = &b;
    Msg::Add("Ping", &a, &Ear::Meddle);
    Msg::Add("Ping", &b, &Ear::Hear);
    // Meddle has removed b and added a's Hear by now, yet this send still goes to b and not to a.
    EXPECT_EQ(Ping(), "b");
    EXPECT_EQ(Ping(), "a");
}

TEST_F(MsgTest, AHandlerOfAnotherShapeEndsTheSend) {
    Msg::Add("Say", &a, &Ear::HearText);
    Msg::Add("Say", &b, &Ear::Hear);
    Msg::Add("Say", &b, &Ear::HearText);
    EXPECT_THROW(Msg::Send("Say", "boo", 2), std::logic_error);
    // The third handler would fit but is never reached, or this would read "boo2boo2".
    EXPECT_EQ(heard, "boo2");
}

}  // namespace
}  // namespace mibbo::framework
