/*
 * Pairs a kind of sound with the clip that plays for it, so that content can list sounds and code
 * can ask for them by kind. ResourcesManager holds a list of these entries and looks clips up by
 * their audioType. The kinds are numbered in blocks, and the macro at the end repeats the names of
 * the enumerators.
 */
#pragma once

#include "engine/audio/sound.h"
#include "engine/scene/fields.h"

namespace mibbo::framework {

struct AudioResourceData {
    // clang-format off
    enum class AudioType {
        None = -1,
        BtnClick = 0,
        // Only the first of a block has its number written and the rest count up from it, so
        // EggOpen is 1001 and EggFail 1004. A name put in the middle shifts the numbers of those
        // after it in the block; one added at the end shifts none.
        EggCrack = 1000, EggOpen, EggTouch, ToyAppear, EggFail,
        Calling = 1100, CallEnd,
        ShadowAppear = 1200, ShadowCorrect, ShadowSelect, ShadowWrong,
        PushPopPop = 1300, PushPopDrag, PushPopNew, PushPopEnding,
        FacetimeCalling = 1400,
        StickerMessage = 1500, StickerAngry, StickerBoring, StickerCongrat, StickerHappy, StickerHeart,
        StickerHi, StickerLove, StickerSad, StickerSleepy, StickerStar, StickerSurprise, StickerTasty,
        StickerThumbup, StickerFood01, StickerFood02, StickerEgg01, StickerEgg02, StickerToy01, StickerToy02,
        StickerToy03, StickerFlower, StickerLeaf, StickerRain, StickerSnow, StickerSunny,
        CameraShot = 1600, CameraFilter,
        PuzzleCorrent = 1700, PuzzleDrop, PuzzleNew, PuzzlePick, PuzzlePiece, PuzzleSuccess, PuzzleWrong,
        SketchScroll = 1800, SketchReset, SketchEraser, SketchCrayon, SketchToolScrollLeft,
        SketchToolScrollRight,
        VideoScroll = 1900,
    };
    // clang-format on

    static void Describe(Fields<AudioResourceData>& fields);

    // An entry left at None is still indexed, under None.
    AudioType audioType = AudioType::None;
    // May be empty; asking for the kind then plays nothing.
    Asset<Sound> audioClip;
};

using AudioType = AudioResourceData::AudioType;
// A kind added to the enum must be added here as well.
MIBBO_ENUM(AudioType, None, BtnClick, EggCrack, EggOpen, EggTouch, ToyAppear, EggFail, Calling, CallEnd,
           ShadowAppear, ShadowCorrect, ShadowSelect, ShadowWrong, PushPopPop, PushPopDrag, PushPopNew,
           PushPopEnding, FacetimeCalling, StickerMessage, StickerAngry, StickerBoring, StickerCongrat,
           StickerHappy, StickerHeart, StickerHi, StickerLove, StickerSad, StickerSleepy, StickerStar,
           StickerSurprise, StickerTasty, StickerThumbup, StickerFood01, StickerFood02, StickerEgg01,
           StickerEgg02, StickerToy01, StickerToy02, StickerToy03, StickerFlower, StickerLeaf, StickerRain,
           StickerSnow, StickerSunny, CameraShot, CameraFilter, PuzzleCorrent, PuzzleDrop, PuzzleNew,
           PuzzlePick, PuzzlePiece, PuzzleSuccess, PuzzleWrong, SketchScroll, SketchReset, SketchEraser,
           SketchCrayon, SketchToolScrollLeft, SketchToolScrollRight, VideoScroll);

}  // namespace mibbo::framework
