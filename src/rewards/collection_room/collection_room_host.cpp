/*
 * Fills the collection with a slot for each listed toy, waits for the shelves to be made and then
 * tells the screen that its entrance is complete. This lets the page run without the flow that
 * would normally bring it on.
 */
#include "engine/ui/image.h"
#include "rewards/collection_room/content_surprise_egg.h"
#include "rewards/collection_room/gamble_collection_item.h"
#include "rewards/collection_room/surprise_egg_collection.h"

namespace mibbo::rewards {

/// Plays the host in the developers' scene: stocks the shelves, and tells the screen that it has arrived.
class CollectionRoomHost final : public Component {
public:
    struct Toy {
        static void Describe(Fields<Toy>& fields) {
            fields("id", &Toy::id).Required();
            fields("icon", &Toy::icon).Required();
        }

        int id = 0;
        Asset<Picture> icon;
    };

    static void Describe(Fields<CollectionRoomHost>& fields) {
        fields("screen", &CollectionRoomHost::screen).Required();
        fields("collection", &CollectionRoomHost::collection).Required();
        fields("toys", &CollectionRoomHost::toys);
    }

private:
    void OnStart() override { StartRoutine(Enter()); }

    Routine Enter() {
        for (const Toy& toy : toys) {
            GambleCollectionItem& slot = collection->AddSlot();
            slot.Object().SetName(fmt::format("slot_{}", toy.id));
            slot.icon()->picture = toy.icon;
            // Just the id is filled in; the row's other fields keep their defaults.
            shell::CSVSurpriseEggData row;
            row.id = toy.id;
            slot.Set(row);
        }
        co_await collection->MakeShelves();
        // This shows the screen's collection button, so it has to come after the screen's own
        // OnStart, which hides it.
        screen->OnEnterComplete();
    }

    Ref<ContentSurpriseEgg> screen;
    Ref<SurpriseEggCollection> collection;
    std::vector<Toy> toys;
};

MIBBO_REGISTER(CollectionRoomHost);

}  // namespace mibbo::rewards
