#pragma once
// Every asset name the game code loads, in one place. Screens use these
// constants instead of writing the names again, and the asset check
// (tests/assets) proves that each one is in the built asset root and loads:
// add a name here first, then use it. `kCatalog` at the end lists them all.
//
// Names are plain file names in the asset root. Animations are named
// without ".ExportJson" (the file is name + ".ExportJson"); particle effects
// that go through the platform rule are base names (the file is base name +
// "_android.plist"). Frame sequences are printf patterns counting from 1.

#include <array>
#include <string_view>

namespace assets {

// ---- start-up ---------------------------------------------------------------
inline constexpr const char* kSplashPicture = "Default.png";
inline constexpr const char* kLoadingPicture = "loading.png";

// ---- title scene ------------------------------------------------------------
inline constexpr const char* kTitleLayout = "start_houceng.csb";
inline constexpr const char* kTitleAnimation = "kaichang";
inline constexpr const char* kTitleOpening = "kaishi_1"; // movement 0
inline constexpr int kTitleIdleMovements = 3;             // movements 1 to 3
inline constexpr const char* kTitleTouchBone = "Layer1";
inline constexpr const char* kTitleSparkles = "zhenglianqi"; // platform particle base name
inline constexpr const char* kRewardBadge = "getfree.png";
inline constexpr const char* kTitleMusic = "start.mp3";
inline constexpr const char* kPlayEffect = "play.mp3";
// The short effects the title scene preloads, in its order.
inline constexpr std::array<const char*, 26> kPreloadedEffects = {
    "bingxiangguanmen.mp3", "bingxiangkaimen.mp3", "chanzi.mp3", "dajidan.mp3", "daocha.mp3",
    "daoyeti.mp3", "eat.mp3", "gangqin.mp3", "heguozhi.mp3", "jiaobanji.mp3", "kaiguanluzao.mp3",
    "kaoxiangkaodangao.mp3", "mabucachu.wav", "naqiwupin.mp3", "penshui.mp3",
    "pintufangshangyinxiao.mp3", "qingjieji.mp3", "shimofa.mp3", "shuyesheng.mp3", "zhazhiji.mp3",
    "zhucha.mp3", "paperDiaperEffect.mp3", "buttonup.mp3", "takephotos.mp3", "play.mp3",
    "ballcatch.mp3"};

// ---- house selection --------------------------------------------------------
inline constexpr const char* kSelectionBackground = "BG_xuanze.csb";
inline constexpr const char* kSelectionLayout = "xuanze.csb";
inline constexpr const char* kSelectionMusic = "xuanze.mp3";
inline constexpr const char* kKettleFrames = "chahu%d_fangzi1_xuanze.png";
inline constexpr int kKettleFrameCount = 8;
inline constexpr const char* kFlowerPotFrames = "huafei%d_fangzi2_xuanze.png";
inline constexpr int kFlowerPotFrameCount = 6;
inline constexpr const char* kPopperPieces = "pian%d_start.png";
inline constexpr int kPopperPieceCount = 15;
inline constexpr const char* kFountain = "penshui"; // platform particle base name
inline constexpr const char* kPoppers = "lipao";    // platform particle base name
// The nodes of "xuanze.csb" the screen looks up; a slash means "child of".
inline constexpr std::array<const char*, 22> kSelectionNodes = {
    "fangjian1/bg_fangzi1_xuanze",
    "fangjian2/bg_fangzi2_xuanze",
    "fangjian3/bg_fangzi3_xuanze",
    "fangjian4/fangzi4_xuanze",
    "fangjian4/fangzi4_xuanze/hei_fangzi4_xuanze",
    "fangjian4/fangzi4_xuanze/bg_fangzi4_xuanze",
    "chahu1_fangzi1_xuanze",
    "huafei1_fangzi2_xuanze",
    "fangjian2/shuisa_fangzi2_xuanze",
    "fangjian2/mofabang_fangzi2_xuanze",
    "fangjian2/chanzi_fangzi2_xuanze",
    "fangjian2/chanzi1_fangzi2_xuanze",
    "fangjian2/chanzi2_fangzi2_xuanze",
    "fangjian2/chanzi3_fangzi2_xuanze",
    "fangjian3/yizi_fangzi3_xuanze",
    "fangjian3/guanmu_fangzi3_xuanze",
    "fangjian3/huaping_fangzi3_xuanze",
    "fangjian3/daozi_fangzi3_xuanze",
    "fangjian3/gaojiaobei_fangzi3_xuanze",
    "fangjian3/shaozi_fangzi3_xuanze",
    "fangjian1",
    "fangjian4"};

// ---- dialog box -------------------------------------------------------------
inline constexpr const char* kDialogLayout = "duihuakuang.csb";
// Its seven parts, children of the root, hidden until a dialog shows them.
inline constexpr std::array<const char*, 7> kDialogParts = {
    "foodnoenough1_duihuakuang", "foodnoenough2_duihuakuang", "foodrunout1_duihuakuang",
    "foodrunout2_duihuakuang",   "foodrunout3_duihuakuang",   "readytogo1_duihuakuang",
    "readytogo2_duihuakuang"};

// ---- guidance ---------------------------------------------------------------
inline constexpr const char* kSlidingHand = "xiaoshou.png";
inline constexpr const char* kTapHandUp = "handClick_1.png";
inline constexpr const char* kTapHandDown = "handClick_2.png";
inline constexpr const char* kArrow = "arrow.png";

// ---- sound manager: the music of the rooms -----------------------------------
inline constexpr const char* kYardMusic = "clearing.mp3";
inline constexpr const char* kKitchenMusic = "cooking.mp3";
inline constexpr const char* kPartyMusic = "buzhifangjian.mp3"; // shop and party room
inline constexpr const char* kButtonEffect = "buttonup.mp3";
inline constexpr const char* kPhotoEffect = "takephotos.mp3";

// ---- menu bar -----------------------------------------------------------------
inline constexpr const char* kMenuToggle = "button7.png";
inline constexpr const char* kMenuToggleOpen = "_button7.png";
inline constexpr const char* kMenuBack = "button8.png";
inline constexpr const char* kMenuHome = "button1.png";
inline constexpr const char* kMenuSoundOn = "button6.png";
inline constexpr const char* kMenuSoundOff = "_button6.png";
inline constexpr const char* kMenuRefresh = "button5.png";
inline constexpr const char* kMenuPhoto = "button4.png";
inline constexpr const char* kMenuStar = "button2.png";

// ---- photo frame ------------------------------------------------------------
inline constexpr const char* kPhotoBackground = "print_bg.png";
inline constexpr const char* kPhotoPanel = "print_white.png"; // one white pixel, scaled
inline constexpr const char* kPhotoClose = "print_close.png";
inline constexpr const char* kPhotoEmail = "print_email.png";
inline constexpr const char* kPhotoShare = "print_facebook.png";
inline constexpr const char* kPhotoSave = "print_photos.png";

// ---- room base, lists, shop -------------------------------------------------------
inline constexpr const char* kStarBurst = "cloth_stars.plist"; // used as named
inline constexpr const char* kStarBurstEffect = "paperDiaperEffect.mp3";
inline constexpr const char* kTick = "dui.png";
inline constexpr const char* kGreyVertexShader = "gray.vsh";
inline constexpr const char* kGreyFragmentShader = "gray.fsh";

// ---- shop ----------------------------------------------------------------------
inline constexpr const char* kShopShelvesLayout = "chaoshi.csb";
inline constexpr const char* kShopListLayout = "chaoshi_qingdan.csb";
inline constexpr const char* kShopWitch = "xiaomonv"; // movements 0 happy, 1 waiting
inline constexpr const char* kLandingEffect = "ballcatch.mp3"; // checked as a preloaded effect

// ---- rooms whose play is still to come: a picture of each, by house index ------
inline constexpr std::array<const char*, 5> kRoomPictures = {"room_cooking.png", "room_buzhi.png", "room_party.png",
                                                             "room_shangcheng.png", "room_clearing.png"};
// Something to pick up and carry in those rooms.
inline constexpr const char* kRoomPresent = "room_present.png";

// ---- the catalog the asset check walks ---------------------------------------

enum class Kind {
    Picture,          // a PNG
    Frames,           // a PNG sequence: `name` is a pattern, frames 1 to `count`
    Layout,           // a ".csb"
    Animation,        // name + ".ExportJson"
    PlatformParticles, // base name + "_android.plist"
    Particles,        // a ".plist" used as named
    Shader,           // GLSL source text
    Sound,            // an effect (".mp3" or ".wav")
    Music,            // a looping track (".mp3")
};

struct Entry {
    std::string_view name;
    Kind kind;
    int count = 1; // frames of a sequence
};

inline constexpr std::array kCatalog = {
    Entry{kSplashPicture, Kind::Picture},
    Entry{kLoadingPicture, Kind::Picture},
    Entry{kTitleLayout, Kind::Layout},
    Entry{kTitleAnimation, Kind::Animation},
    Entry{kTitleSparkles, Kind::PlatformParticles},
    Entry{kRewardBadge, Kind::Picture},
    Entry{kTitleMusic, Kind::Music},
    Entry{kSelectionBackground, Kind::Layout},
    Entry{kSelectionLayout, Kind::Layout},
    Entry{kSelectionMusic, Kind::Music},
    Entry{kKettleFrames, Kind::Frames, kKettleFrameCount},
    Entry{kFlowerPotFrames, Kind::Frames, kFlowerPotFrameCount},
    Entry{kPopperPieces, Kind::Frames, kPopperPieceCount},
    Entry{kFountain, Kind::PlatformParticles},
    Entry{kPoppers, Kind::PlatformParticles},
    Entry{kDialogLayout, Kind::Layout},
    Entry{kSlidingHand, Kind::Picture},
    Entry{kTapHandUp, Kind::Picture},
    Entry{kTapHandDown, Kind::Picture},
    Entry{kArrow, Kind::Picture},
    Entry{kYardMusic, Kind::Music},
    Entry{kKitchenMusic, Kind::Music},
    Entry{kPartyMusic, Kind::Music},
    Entry{kMenuToggle, Kind::Picture},
    Entry{kMenuToggleOpen, Kind::Picture},
    Entry{kMenuBack, Kind::Picture},
    Entry{kMenuHome, Kind::Picture},
    Entry{kMenuSoundOn, Kind::Picture},
    Entry{kMenuSoundOff, Kind::Picture},
    Entry{kMenuRefresh, Kind::Picture},
    Entry{kMenuPhoto, Kind::Picture},
    Entry{kMenuStar, Kind::Picture},
    Entry{kPhotoBackground, Kind::Picture},
    Entry{kPhotoPanel, Kind::Picture},
    Entry{kPhotoClose, Kind::Picture},
    Entry{kPhotoEmail, Kind::Picture},
    Entry{kPhotoShare, Kind::Picture},
    Entry{kPhotoSave, Kind::Picture},
    Entry{kStarBurst, Kind::Particles},
    Entry{kTick, Kind::Picture},
    Entry{kGreyVertexShader, Kind::Shader},
    Entry{kGreyFragmentShader, Kind::Shader},
    Entry{kShopShelvesLayout, Kind::Layout},
    Entry{kShopListLayout, Kind::Layout},
    Entry{kShopWitch, Kind::Animation},
    Entry{kRoomPictures[0], Kind::Picture},
    Entry{kRoomPictures[1], Kind::Picture},
    Entry{kRoomPictures[2], Kind::Picture},
    Entry{kRoomPictures[3], Kind::Picture},
    Entry{kRoomPictures[4], Kind::Picture},
    Entry{kRoomPresent, Kind::Picture},
};

} // namespace assets
