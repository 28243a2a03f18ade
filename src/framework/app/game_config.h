#pragma once

#include <array>
#include <string_view>

#include "engine/core/math.h"
#include "framework/audio/sound_id.h"
#include "framework/util/dk_value.h"

// Values that are fixed when the game is built. Lengths are world units and times are seconds.
namespace kiru::GameConfig {

inline constexpr std::string_view DATETIME_FORMAT = "yyyy-MM-dd HH:mm:ss";
inline constexpr std::string_view BINDATA_FOLDER_NAME = "binconfigdata";
inline constexpr std::string_view BUNDLE_ID = "org.kiru.town";
inline constexpr std::string_view APP_VERSION = "1.0";

// What the scene "Main" must hold.
inline constexpr std::string_view UICANVAS_TAG = "UICanvas";
inline constexpr std::string_view UICAMERA_TAG = "UICamera";
inline constexpr std::string_view BASECAMERA_TAG = "BaseCamera";
inline constexpr std::string_view MAINCAMERA_TAG = "MainCamera";
inline constexpr std::string_view HIDEALL_CANVAS_NAME = "HideAllCav";
inline constexpr std::string_view NORMAL_CANVAS_NAME = "NormalCav";
inline constexpr std::string_view POPUP_CANVAS_NAME = "PopupCav";

// The screen and its panels, in canvas units.
inline constexpr Vec2 StandardScreenResolution{1920, 1080};
inline constexpr float STANDARD_SCREEN_RATE = 1.7777778f;
inline constexpr float STD_CAMERA_ORTHOGRAPHICSIZE = 5.4f;
inline constexpr Vec2 ShowUIPanelPos{0, 0};
inline constexpr Vec2 HideUIPanelPos{10000, 0};
inline constexpr Vec3 ShowUIPanelScale{1, 1, 1};
inline constexpr Vec3 HideUIPanelScale{0, 0, 0};
inline constexpr int KIRU_ROLE_UI_BASE_ORDER = 1001;

// Dragging, holding and falling.
inline constexpr int RAYCAST_MAX_NUMBER = 10;
inline constexpr float DRAG_UNIT_SCALE_RATIO = 1.1f;
inline constexpr float DRAG_UNIT_SCALE_DURATION = 0.1f;
inline constexpr Vec3 COMMON_ITEM_DRAG_OFFSET{0, 1, 0};
inline constexpr Vec3 COMMON_ROLE_DRAG_OFFSET{0, 0, 0};
inline constexpr Vec2 HOLD_ITEM_COMMON_OFFSET{0, 50.0f / 108};
inline constexpr float UNIT_HANHELD_SCALE_RATIO = 0.7f;
inline constexpr float HORIZONTAL_MOVE_VELOCITY = 10;
inline constexpr float VERTIVAL_DROP_VELOCITY = 8;
inline constexpr float VERTIVAL_BOUNCING_RATIO = 0.2f;

// Props.
inline constexpr float COMMON_DAYTIME_CHANGE_ANIM_DURATION = 0.8f;
inline constexpr int COMMON_GENERATE_NUMBER = 20;
inline constexpr float COMMON_CURTAINDOOR_OPEN_POS = 10.4f;
inline constexpr float COMMON_CURTAINDOOR_ANIM_DURATION = 2;

// The town map.
inline constexpr float MAP_ROLE_MOVE_VELOCITY = 0.1f;
inline constexpr float NPC_MOVE_RATIO = 0.5f;
inline constexpr float GIFT_RATE_DECREASE_NUM_THRESHOULD = 0.75f;
inline constexpr DKValue<int, int> GIFT_DECREASE_NEW_GIFT_RATE_RANGE{1, 8};
// The weight of each outcome of the trees' gift roll.
inline constexpr auto CollideTreeRateDict = std::to_array<DKValue<int, int>>({{0, 1}, {1, 1}});
// The camera's range along x, then along y.
inline constexpr DKValue<Vec2, Vec2> BigMapCamMoveRect{{-0.555f, 56.2575f}, {0, 35.175f}};
// Scene id, kind of loading cover.
inline constexpr auto KiruSceneLoadingDict = std::to_array<DKValue<int, int>>({{11, 4},
                                                                               {12, 4},
                                                                               {13, 1},
                                                                               {14, 1},
                                                                               {15, 1},
                                                                               {16, 1},
                                                                               {17, 2},
                                                                               {18, 2},
                                                                               {19, 3},
                                                                               {20, 3},
                                                                               {21, 0},
                                                                               {22, 0}});

// Sounds that many share.
inline constexpr SoundId GAME_START_BGM_ID{11001};
inline constexpr SoundId EAT_AUDIO_ID{11002};
inline constexpr SoundId CHANGE_CLOTHES_AUDIO_ID{11007};
inline constexpr SoundId DAYTIME_CHANGE_AUDIO_ID{11008};
inline constexpr SoundId COMMON_UI_CLICK_AUDIO_ID{11009};
inline constexpr SoundId DUSTBIN_AUDIO_ID{11016};
inline constexpr SoundId UI_CLOSE_AUDIO_ID{11024};  // Despite its name, the music of a win.
inline constexpr SoundId PHOTOGRAPH_AUDIO_ID{32003};

// One of these, at random, answers every touch in a venue.
inline constexpr SoundId kTouchSound1{11003};
inline constexpr SoundId kTouchSound2{11004};
inline constexpr SoundId kTouchSound3{11005};
inline constexpr SoundId kTouchSound4{11006};
inline constexpr std::array ClickAudioIds{kTouchSound1, kTouchSound2, kTouchSound3, kTouchSound4};

}  // namespace kiru::GameConfig
