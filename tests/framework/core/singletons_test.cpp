/*
 * Compares how three singleton bases behave when their scene is unloaded. Lasting survives; Local
 * goes with the scene, is made anew when asked for and gets rid of a second copy; Manager takes
 * the one placed in the scene and makes none itself.
 */
#include "framework/singletons/kx_singleton.h"
#include "framework/singletons/persistent_singleton.h"
#include "framework/singletons/scene_local_singleton.h"
#include "support/engine_test.h"

namespace mibbo::framework {
namespace {

class Lasting final : public PersistentSingleton<Lasting> {};
class Local final : public SceneLocalSingleton<Local> {};
class Manager final : public Kx::Singleton<Manager> {};

using SingletonsTest = EngineTest;

TEST_F(SingletonsTest, EachBaseHasItsOwnLifetime) {
    Scenes::Create("Room");
    Scenes::SetCurrent("Room");
    const Ref<Lasting> lasting = Lasting::Instance();
    const Ref<Local> local = Local::I();
    const Ref<Local> duplicate = SceneObject::Create("twin").Add<Local>();
    const Ref<Manager> placed = SceneObject::Create("placed").Add<Manager>();
    EXPECT_FALSE(duplicate);
    EXPECT_EQ(Local::I(), local);
    EXPECT_EQ(Manager::Instance(), placed);

    Scenes::Unload("Room");
    EXPECT_TRUE(lasting);
    // Usable must be asked first, since I() makes a new instance.
    EXPECT_FALSE(Local::Usable());
    EXPECT_TRUE(Local::I());
    EXPECT_FALSE(Manager::Instance());
}

}  // namespace
}  // namespace mibbo::framework
