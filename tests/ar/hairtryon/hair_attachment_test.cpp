/*
 * Checks the wig that hangs on a tracked face: its colour, its styles, hiding it and finding the
 * face again. The attachment keeps its chosen colour and style index apart from the instance, so
 * both outlast a change of wig, while the selector's buttons have to follow whichever attachment
 * the current face has.
 */
#include <gtest/gtest.h>

#include "ar/hairtryon/home_ui_manager.h"
#include "engine/ar/tracked_face.h"
#include "try_on.h"

namespace mibbo::ar::hairtryon {
namespace {

TEST_F(TryOn, TheWigSitsOnTheFaceInItsColourWithTheEyesAndMouthShielded) {
    HairAttachment& hair = *Attachment();
    ASSERT_TRUE(hair.IsHairVisible());
    EXPECT_TRUE(hair.currentHair->IsWithin(Scenes::Find<TrackedFace>()->Object()));
    ASSERT_TRUE(hair.GetCurrentHairRenderer());
    EXPECT_EQ(hair.GetCurrentHairRenderer()->material.color, hair.currentHairColour);
    EXPECT_NE(hair.currentHairColour, kWhite);

    for (const char* name : {"LeftEyeOccluder", "RightEyeOccluder", "MouthOccluder"}) {
        SCOPED_TRACE(name);
        const Ref<SceneObject> shield = hair.Object().FindChild(name);
        ASSERT_TRUE(shield);
        // Depth without colour: the shield itself is unseen but hides hair drawn behind it,
        // leaving the eyes and mouth clear.
        EXPECT_TRUE(shield->GetInChildren<Renderer>()->material.depthOnly);
    }
    // The selector's buttons act on this face's hair.
    ASSERT_FALSE(Selector()->createdOptions.empty());
    EXPECT_EQ(Selector()->createdOptions.front()->hairAttachment.Get(), &hair);
}

TEST_F(TryOn, StylesWrapAndAStyleFromOutsideTheListKeepsTheIndex) {
    HairAttachment& hair = *Attachment();
    const int count = static_cast<int>(hair.hairstyleTemplates.size());
    ASSERT_GE(count, 1);
    hair.AttachHair(count - 1);
    hair.NextStyle();
    // With a list of one, both wraps stay on index 0, so the test holds for that count too.
    EXPECT_EQ(hair.currentIndex, 0);
    hair.PreviousStyle();
    EXPECT_EQ(hair.currentIndex, count - 1);

    // Out of range: nothing changes, not even the instance.
    const Ref<SceneObject> before = hair.currentHair;
    hair.AttachHair(count);
    hair.AttachHair(-1);
    Step(1);
    EXPECT_TRUE(before);
    EXPECT_EQ(hair.currentIndex, count - 1);

    // A style given directly replaces the instance, so the old Ref turns false, but it has no
    // place in the list to move the index to.
    hair.SwitchHair(Style("hair_eye_shield_template"));
    Step(1);
    EXPECT_EQ(hair.currentIndex, count - 1);
    EXPECT_FALSE(before);
    EXPECT_TRUE(hair.currentHair);
}

TEST_F(TryOn, HiddenHairStaysHiddenAcrossAChangeAndComesBackInItsOwnColourFirst) {
    HairAttachment& hair = *Attachment();
    const Color chosen{0.2f, 0.6f, 0.9f, 1};
    hair.UpdateHairColour(chosen);
    HomeUIManager::Instance()->ShowHomeCanvas();
    EXPECT_FALSE(hair.IsHairVisible());
    hair.AttachHair(0);
    EXPECT_FALSE(hair.currentHair->IsActiveSelf());
    Step(1);

    HomeUIManager::Instance()->ShowMainCanvas();
    EXPECT_TRUE(hair.IsHairVisible());
    // Inactive while it was set up, it had no renderer to colour: it shows the wig's own colour.
    EXPECT_FALSE(hair.GetCurrentHairRenderer());
    // Attaching once more while visible finds the renderer, and the colour kept since before the
    // hiding goes on it.
    hair.AttachHair(0);
    Step(1);
    EXPECT_EQ(hair.GetCurrentHairRenderer()->material.color, chosen);
}

TEST_F(TryOn, AFaceFoundAgainGetsTheButtons) {
    const Ref<HairAttachment> first = Attachment();
    FaceTracking::SetScript(ScriptedFace{.present = false});
    ASSERT_TRUE(RunUntil([&] { return !first; }, 5));
    FaceTracking::SetScript(ScriptedFace{});
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(Attachment()); }, 5));
    Step(1);
    // Selector and options alike have to name the new hair; a button still holding the lost one
    // would act on nothing.
    EXPECT_EQ(Selector()->hairAttachment.Get(), Attachment().Get());
    EXPECT_EQ(Selector()->createdOptions.front()->hairAttachment.Get(), Attachment().Get());
}

}  // namespace
}  // namespace mibbo::ar::hairtryon
