#pragma once
// The party room's asset names and the layout nodes its code looks up.

namespace arranging {

inline constexpr const char* kBackgroundLayout = "BG_buzhifangjian.csb";
inline constexpr const char* kSceneryLayout = "buzhifangjian_1.csb";
inline constexpr const char* kTableLayout = "buzhifangjian.csb";
inline constexpr const char* kCategoryBarLayout = "buzhifangjian_UI1.csb";
inline constexpr const char* kRackLayout = "buzhifangjian_UI2.csb";

inline constexpr const char* kListAreaNode = "quyu1_buzhi"; // in the bar and in the rack
inline constexpr const char* kRoomAreaNode = "quyu2_buzhi"; // in the table layout
inline constexpr const char* kRackCloseNode = "chahao";
inline constexpr const char* kFrontLayerNode = "qianceng_buzhi";
inline constexpr int kCloudTags[] = {478, 477}; // children of the scenery layout
inline constexpr int kGuideCupTag = 665;        // in "cafeibei"

inline constexpr const char* kDarkCover = "heidi_buzhifangjian.png";
inline constexpr const char* kPlaceEffect = "ballcatch.mp3";

} // namespace arranging
