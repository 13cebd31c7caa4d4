"""The game's music and the effects every screen shares."""

from wp.names import music, sound

# ---- music ----------------------------------------------------------------------------
kTitleMusic = music("start.mp3")
kSelectionMusic = music("xuanze.mp3")
kYardMusic = music("clearing.mp3")
kKitchenMusic = music("cooking.mp3")
kPartyMusic = music("buzhifangjian.mp3")  # shop and party room

# ---- effects ----------------------------------------------------------------------------
kFridgeCloseEffect = sound("bingxiangguanmen.mp3")
kFridgeOpenEffect = sound("bingxiangkaimen.mp3")
kShovelEffect = sound("chanzi.mp3")
kEggCrackEffect = sound("dajidan.mp3")
kPourTeaEffect = sound("daocha.mp3")
kPourLiquidEffect = sound("daoyeti.mp3")
kEatEffect = sound("eat.mp3")
kPianoEffect = sound("gangqin.mp3")
kDrinkJuiceEffect = sound("heguozhi.mp3")
kMixerEffect = sound("jiaobanji.mp3")
kStoveOnEffect = sound("kaiguanluzao.mp3")
kOvenBakeEffect = sound("kaoxiangkaodangao.mp3")
kWipeClothEffect = sound("mabucachu.wav")
kPickUpEffect = sound("naqiwupin.mp3")
kWaterSprayEffect = sound("penshui.mp3")
kPuzzlePlaceEffect = sound("pintufangshangyinxiao.mp3")
kCleanerEffect = sound("qingjieji.mp3")
kCastMagicEffect = sound("shimofa.mp3")
kLeavesEffect = sound("shuyesheng.mp3")
kJuicerEffect = sound("zhazhiji.mp3")
kKettleBoilEffect = sound("zhucha.mp3")
kStarBurstEffect = sound("paperDiaperEffect.mp3")
kButtonEffect = sound("buttonup.mp3")
kPhotoEffect = sound("takephotos.mp3")
kPlayEffect = sound("play.mp3")
kBallCatchEffect = sound("ballcatch.mp3")

# The short effects the title scene preloads, in its order.
kPreloadedEffects = [
    kFridgeCloseEffect, kFridgeOpenEffect, kShovelEffect, kEggCrackEffect, kPourTeaEffect, kPourLiquidEffect,
    kEatEffect, kPianoEffect, kDrinkJuiceEffect, kMixerEffect, kStoveOnEffect, kOvenBakeEffect, kWipeClothEffect,
    kPickUpEffect, kWaterSprayEffect, kPuzzlePlaceEffect, kCleanerEffect, kCastMagicEffect, kLeavesEffect,
    kJuicerEffect, kKettleBoilEffect, kStarBurstEffect, kButtonEffect, kPhotoEffect, kPlayEffect, kBallCatchEffect]
