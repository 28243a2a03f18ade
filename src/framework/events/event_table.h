#pragma once

// What every event carries. A sender or listener that disagrees with its line here does not compile.
//
// Most events go to every listener of a kind, each of which first checks that the index is its own.

#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "framework/events/event_ids.h"
#include "framework/events/kiru_index.h"
#include "framework/events/map_index.h"
#include "framework/util/dk_value.h"

namespace kiru {

class Collider;
class Material;
class Node;
class Sprite;
class Texture;
struct PointerEvent;
struct RayHit;

class AbsKiruScene;
class IKiruScene;
class IKiruUnit;
class IKiruView;
class IRoleBody;  // Also known as KiruRoleView::IBody.
class KiruGesture;
class KiruHolderDecorator;
class KiruRoleView;
enum class EBodyColliderType;
enum class EColorWinType;

// The payload of an event that carries nothing.
struct NoPayload {};

// One value travels as itself, several as a DKValue.
template <class... Values>
struct Carries {
  using Type = DKValue<Values...>;
};
template <class Value>
struct Carries<Value> {
  using Type = Value;
};
template <>
struct Carries<> {
  using Type = NoPayload;
};

template <auto Id>
struct Event;

template <auto Id>
using Payload = typename Event<Id>::Type;

// clang-format off

// ---- Venues and cameras

// Scene id; ignored while a change is under way.
template <> struct Event<EGameEvent::CHANGE_KIRUSCENE> : Carries<int> {};
// Scene id: it was built, or came out of the cache.
template <> struct Event<EGameEvent::ON_SCENE_LOAD_FINISH> : Carries<int> {};
// The scene that hides, the scene that follows.
template <> struct Event<EGameEvent::ON_SCENE_START_TO_HIDE> : Carries<int, int> {};
// Show the current scene's root.
template <> struct Event<EGameEvent::UPDATE_CURRENT_KIRUSCENE_STATE> : Carries<bool> {};
// Switch the interaction root and its touch handling.
template <> struct Event<EGameEvent::UPDATE_KIRUROOT_STATE> : Carries<bool> {};
template <> struct Event<EGameEvent::UPDATE_UICAMERA_STATE> : Carries<bool> {};  // Switch the UI camera.
template <> struct Event<EGameEvent::UPDATE_BASECAMERA_STATE> : Carries<bool> {};  // Switch the base camera.
// Every unit of this scene resets.
template <> struct Event<EGameEvent::RESET_CURRENT_SCENE_STATE> : Carries<Ref<AbsKiruScene>> {};
// 3 landscape left, 4 landscape right.
template <> struct Event<EGameEvent::CHANGE_SCREEN_ORIENTATION> : Carries<int> {};
template <> struct Event<EGameEvent::KIRUSCENE_MOVE_UP> : Carries<> {};  // The drawer opens.
template <> struct Event<EGameEvent::KIRUSCENE_MOVE_DOWN> : Carries<> {};  // The drawer closes.
// The scene's root goes back to its origin.
template <> struct Event<EGameEvent::RESET_KIRUSCENE_STATE> : Carries<> {};
template <> struct Event<TLXGameEvent::SUSPEND_KIRUSCENE> : Carries<> {};
template <> struct Event<TLXGameEvent::RESUME_KIRUSCENE> : Carries<> {};
// True to the map, false to the scene.
template <> struct Event<QTRGameEvent::KIRUSCENE_TO_BIGMAP> : Carries<bool> {};
template <> struct Event<EGameEvent::CHANGE_VIEW_UNDER_SPRITE_MASK> : Carries<Ref<IKiruView>> {};
template <> struct Event<EGameEvent::RESET_VIEW_NORMAL_MASK_STATE> : Carries<Ref<IKiruView>> {};

// ---- Dragging

// Dragger, collider on.
template <> struct Event<EGameEvent::UPDATE_DARGGER_COLLIDER_STATE> : Carries<KiruIndex, bool> {};
// Dragger, can be dragged.
template <> struct Event<EGameEvent::UPDATE_DRAGGER_VALID_STATE> : Carries<KiruIndex, bool> {};
// The unit is picked up, or taken away.
template <> struct Event<EGameEvent::START_MOVE_DRAGGER> : Carries<KiruIndex> {};
template <> struct Event<EGameEvent::DRAGGER_MOVING> : Carries<KiruIndex> {};
// Unit, its drop point in the world. The scene cameras look straight down the z axis, so the point stands for
// the ray through it.
template <> struct Event<EGameEvent::DRAGGER_MOVE_END> : Carries<KiruIndex, Vec2> {};
template <> struct Event<EGameEvent::INFORM_DRAGGER_TO_EXECUTE_DRAGSTART_HANDLE>
    : Carries<KiruIndex, Ref<KiruGesture>> {};  // These three are for every dragger but the one named.
template <> struct Event<EGameEvent::INFORM_DRAGGER_TO_EXECUTE_DRAGGING_HANDLE>
    : Carries<KiruIndex, Ref<KiruGesture>> {};
template <> struct Event<EGameEvent::INFORM_DRAGGER_TO_EXECUTE_DRAGEND_HANDLE>
    : Carries<KiruIndex, Ref<KiruGesture>> {};
// Dragger, finger: a drag is handed over.
template <> struct Event<EGameEvent::FORCE_TO_BEGIN_DRAG_TARGET_DRAGGER> : Carries<KiruIndex, int> {};
// Dragger, screen position, finger.
template <> struct Event<EGameEvent::FORCE_TO_DRAGGING_TARGET_DRAGGER> : Carries<KiruIndex, Vec2, int> {};
// Dragger, finger.
template <> struct Event<EGameEvent::FORCE_TO_END_DRAG_TARGET_DRAGGER> : Carries<KiruIndex, int> {};
template <> struct Event<EGameEvent::STOP_DEFAULT_DRAGGER_SCALE_EFFECT> : Carries<KiruIndex> {};

// ---- Placing, dropping and rolling back

// Dropper, the node that its catcher is handed.
template <> struct Event<EGameEvent::REMOVE_DROPER_CATCHER_DATA> : Carries<KiruIndex, Ref<Node>> {};
template <> struct Event<EGameEvent::PASS_RAYCAST_RES_PLACE_OR_DROP_CHECK>
    : Carries<KiruIndex, std::vector<RayHit>> {};  // Placer, the hits to try.
// Item, the role's own holder, the holder that the role stands on, hold area, the role's position.
template <> struct Event<EGameEvent::ROLE_RELATED_PLACER_SET_AS_ROLE_FOOT>
    : Carries<KiruIndex, Ref<KiruHolderDecorator>, Ref<KiruHolderDecorator>, int, Vec3> {};
// Placer, the holder it leaves.
template <> struct Event<EGameEvent::START_MOVE_PLACER_FROM_HOLDER> : Carries<KiruIndex, KiruIndex> {};
// Dropper, the catcher it leaves.
template <> struct Event<EGameEvent::MOVE_DROPPER_FROM_DROPPERCATCHER> : Carries<KiruIndex, KiruIndex> {};
// Unit, its home holder.
template <> struct Event<EGameEvent::RECORD_ROLLBACK_HOLDER_DATA> : Carries<KiruIndex, KiruIndex> {};
template <> struct Event<EGameEvent::ROLLBACK_TARGET_UNIT> : Carries<KiruIndex> {};
// No holder took the unit, so it falls.
template <> struct Event<EGameEvent::UNIT_PLACE_INVALID_TRY_TO_DROP> : Carries<KiruIndex> {};
// Placer, holder.
template <> struct Event<EGameEvent::PLACER_SET_ON_HOLDER_SUCCESS> : Carries<KiruIndex, KiruIndex> {};
// Holder, unit, smoke (unset: only within the holder's scene).
template <> struct Event<EGameEvent::HOLDER_ROLLBACK_INIT_PLACER>
    : Carries<KiruIndex, Ref<IKiruUnit>, std::optional<bool>> {};
// Dropper, catcher.
template <> struct Event<EGameEvent::DROPPER_FIRST_DROP> : Carries<KiruIndex, KiruIndex> {};
// The pool's unit row, the jumper.
template <> struct Event<QTRGameEvent::PLACE_PLACER_AT_POOL> : Carries<int, KiruIndex> {};

// ---- Roles

// Role, left, x.
template <> struct Event<EGameEvent::TRIGGER_ROLE_UNIT_TO_HANGUP> : Carries<KiruIndex, bool, float> {};
// Role, left, position.
template <> struct Event<EGameEvent::TRIGGER_ROLE_UNIT_TO_HANGUP_AT_POS> : Carries<KiruIndex, bool, Vec2> {};
// View, left, x.
template <> struct Event<EGameEvent::CHANGE_ROLEVIEW_TO_HANGUP> : Carries<Ref<KiruRoleView>, bool, float> {};
template <> struct Event<EGameEvent::CHANGE_ROLEVIEW_TO_HANGUP_AT_POS>
    : Carries<Ref<KiruRoleView>, bool, Vec2> {};  // View, left, position.
template <> struct Event<EGameEvent::INFORM_ROLEUNIT_QUIT_HANGUP_STATE> : Carries<KiruIndex> {};
template <> struct Event<EGameEvent::CHANGE_ROLEVIEW_TO_EXIT_HANGUP_STATE> : Carries<Ref<KiruRoleView>> {};
// Food, the body that ate it.
template <> struct Event<EGameEvent::TRIGGER_UNIT_BEEN_EATEN> : Carries<KiruIndex, Ref<IRoleBody>> {};
template <> struct Event<EGameEvent::START_EAT> : Carries<Ref<IRoleBody>, KiruIndex> {};  // Body, food.
template <> struct Event<EGameEvent::START_DRINK> : Carries<Ref<IRoleBody>, KiruIndex> {};  // Body, drink.
template <> struct Event<EGameEvent::START_GROWING_GRASS> : Carries<Ref<IRoleBody>> {};
template <> struct Event<EGameEvent::SET_PLACER_ON_ROLE>
    : Carries<KiruIndex, KiruIndex, EBodyColliderType, bool> {};  // Role, item, body part, with effects.
// Item, held, position and rotation in the hand.
template <> struct Event<EGameEvent::SET_UNIT_HANDHELD_STATE> : Carries<KiruIndex, bool, Vec3, Vec3> {};
// The item being dragged.
template <> struct Event<EGameEvent::INFORM_ROLE_TO_CHECK_HANDHELD_APPROACHING> : Carries<KiruIndex> {};
// Every role of this scene, inertia on.
template <> struct Event<EGameEvent::UPDATE_ROLE_MOVE_WITH_INERTIA_STATE> : Carries<Ref<IKiruScene>, bool> {};
// Role, inertia on.
template <> struct Event<EGameEvent::UPDATE_SPECIFIC_ROLE_INERTIA_STATE> : Carries<KiruIndex, bool> {};
template <> struct Event<EGameEvent::RETURN_ROLE_BACK_TO_ROLE_PANEL> : Carries<KiruIndex> {};
template <> struct Event<EGameEvent::TRY_SET_ROLE_AS_SEATED_STATE> : Carries<KiruIndex> {};
template <> struct Event<EGameEvent::TRY_SET_ROLE_STAND_FROM_SEATED_STATE> : Carries<KiruIndex> {};
// Parallel bars and rings.
template <> struct Event<EGameEvent::TRY_SET_ROLE_AS_DOUBLEBAR_STATE> : Carries<KiruIndex> {};
template <> struct Event<EGameEvent::TRY_SET_ROLE_AS_IDLE_STATE> : Carries<KiruIndex> {};
// Anma: the massage bed.
template <> struct Event<EGameEvent::TRY_SET_ROLE_AS_ANMA_STATE> : Carries<KiruIndex> {};
// Role, headwear.
template <> struct Event<EGameEvent::ROLE_PUTON_HEADWEAR> : Carries<KiruIndex, KiruIndex> {};
// Role, headwear.
template <> struct Event<EGameEvent::ROLE_TAKEOFF_HEADWEAR> : Carries<KiruIndex, KiruIndex> {};
// Role, in water, the water's material.
template <> struct Event<EGameEvent::ROLE_IN_WATER_STATE> : Carries<KiruIndex, bool, Ref<Material>> {};
template <> struct Event<EGameEvent::FOOD_BEEN_GRILLED> : Carries<KiruIndex> {};

// ---- Light, time of day and props

template <> struct Event<EGameEvent::UPDATE_DAYTIME_STATE> : Carries<int> {};  // 1 day, 0 night.
template <> struct Event<EGameEvent::SYNCRONIZE_TIME> : Carries<> {};  // Clocks catch up.
// Light, on.
template <> struct Event<EGameEvent::UPDATE_SCENE_LIGHT_INTENSITY> : Carries<KiruIndex, bool> {};
template <> struct Event<EGameEvent::UPDATE_DAYTIME_LIGHT_INTENSITY> : Carries<> {};
// Light, on, follows day and night.
template <> struct Event<EGameEvent::INIT_LIGHT_STATE> : Carries<Ref<IKiruUnit>, bool, bool> {};
// The photo corner's unit row.
template <> struct Event<TLXGameEvent::INIT_PHOTOGRAPH_STATE> : Carries<int> {};
// The new photo, and the picture that it now owns.
template <> struct Event<TLXGameEvent::CREATE_NEW_PHOTO> : Carries<KiruIndex, Ref<Sprite>, Ref<Texture>> {};
template <> struct Event<TLXGameEvent::TRIGGER_PHOTOGRAPH> : Carries<int> {};  // The photo corner's unit row.
template <> struct Event<QTRGameEvent::CASE_DOOR_STATE_CHANGE> : Carries<int, bool> {};  // Unit row, open.
template <> struct Event<QTRGameEvent::CURTAIN_STATE_CHANGE> : Carries<int, bool> {};  // Unit row, state.
// The ground's game, as an index.
template <> struct Event<QTRGameEvent::VOLLEYBALL_PLAYGROUND_CHANGE> : Carries<int> {};
// That game's decoration hides.
template <> struct Event<QTRGameEvent::VOLLEYBALL_PLAYEGROUND_HIDE> : Carries<int> {};
// That game's decoration shows.
template <> struct Event<QTRGameEvent::VOLLEYBALL_PLAYEGROUND_SHOW> : Carries<int> {};
template <> struct Event<QTRGameEvent::VOLLEYBALL_GROUND_CHANGE_OVER> : Carries<> {};
template <> struct Event<QTRGameEvent::VOLLEYBALL_GROUND_CHANGE_START> : Carries<> {};
template <> struct Event<QTRGameEvent::CHANGE_POOL_WATER_COLOR> : Carries<int> {};  // A key of PoolColorDict.

// ---- The HUD, panels and voice lines

template <> struct Event<EGameEvent::UPDATE_UI_EXP_INFO> : Carries<> {};
template <> struct Event<EGameEvent::FORCE_TO_HIDE_ROLE_PANEL> : Carries<> {};  // Close the role drawer.
template <> struct Event<EGameEvent::UPDATE_MAIN_PANEL_STATE> : Carries<bool> {};  // Show the HUD.
// Show the scene selection.
template <> struct Event<EGameEvent::UPDATE_SELECTSCNE_PANEL_STATE> : Carries<bool> {};
// The drawer's switch works.
template <> struct Event<EGameEvent::UPDATE_ROLEPANEL_SWITCHBTN_STATE> : Carries<bool> {};
template <> struct Event<EGameEvent::UPDATE_TASK_VALID_STATE> : Carries<bool> {};
template <> struct Event<EGameEvent::ROLE_PANEL_AUTO_HIDE_STATE> : Carries<bool> {};
template <> struct Event<QTRGameEvent::HOVER_ROLE_ITEM> : Carries<PointerEvent> {};
template <> struct Event<QTRGameEvent::CLICK_ROLE_ITEM> : Carries<PointerEvent> {};
// Open or close the gate for voice lines.
template <> struct Event<EGameEvent::GAME_AUDIO_EVENT_CHECK_STATE> : Carries<bool> {};
// A localizationAudio row, played once a run.
template <> struct Event<EGameEvent::GAME_COMMON_AUDIO_EVENT> : Carries<int> {};
template <> struct Event<EGameEvent::GAME_COMMON_AUDIO_EVENT_WITH_FINISHHANDLE>
    : Carries<int, std::function<void()>> {};  // The same, and what to do after it.

// ---- Mini-games and postcards

// Postcard, its picture.
template <> struct Event<QTRGameEvent::GEN_POSTCARD> : Carries<KiruIndex, Ref<Sprite>> {};
// The toy's unit row, game id.
template <> struct Event<QTRGameEvent::CHANGE_GAMETOY_STATE> : Carries<int, int> {};
template <> struct Event<QTRGameEvent::TRY_UPDATE_GAME_BEST> : Carries<int, int> {};  // Game id, score.
template <> struct Event<QTRGameEvent::GENERATE_NEW_POSTCARD> : Carries<Ref<Sprite>> {};
template <> struct Event<QTRGameEvent::KIRUSCENE_TO_MINIGAME> : Carries<> {};
template <> struct Event<QTRGameEvent::MINIGAME_BACK_KIRUSCENE> : Carries<> {};
template <> struct Event<QTRGameEvent::GET_GAME_MEDAL> : Carries<int, int> {};  // Game id, rank from 1 to 3.

// ---- The town map

// The trigger, the collider that entered it.
template <> struct Event<BXGGameEvent::MAP_TRIGGER_ENTER> : Carries<Ref<Collider>, Ref<Collider>> {};
template <> struct Event<BXGGameEvent::MAP_PLAYER_COLLIDE_OTHER_OBJ> : Carries<MapIndex> {};
template <> struct Event<BXGGameEvent::MAP_GET_GIFT_PROCESS> : Carries<> {};
// The joystick's direction.
template <> struct Event<BXGGameEvent::UPDATE_MAP_PLAYER_MOVE_INPUT> : Carries<Vec2> {};
template <> struct Event<BXGGameEvent::MAP_PLAYER_END_MOVE> : Carries<> {};
template <> struct Event<BXGGameEvent::UPDATE_NPC_MOVE> : Carries<Ref<Node>, Vec2> {};  // Walker, direction.
template <> struct Event<BXGGameEvent::MAP_NPC_END_MOVE> : Carries<Ref<Node>> {};
template <> struct Event<BXGGameEvent::INIT_BIGMAP_CAMERA_STATE> : Carries<> {};
template <> struct Event<BXGGameEvent::STOP_PLAYER_INPUT> : Carries<> {};
template <> struct Event<BXGGameEvent::SUSPEND_BIGMAP> : Carries<> {};
template <> struct Event<BXGGameEvent::AWAKE_BIGMAP> : Carries<> {};
template <> struct Event<BXGGameEvent::CLEAR_ALL_NPC> : Carries<> {};
template <> struct Event<BXGGameEvent::REGENERATE_NEW_NPC> : Carries<> {};
// Where the avatar returns to.
template <> struct Event<BXGGameEvent::RESET_BIGMAP_ROLE_HOUSE_POS> : Carries<Vec3> {};
template <> struct Event<BXGGameEvent::SYNC_BIGMAP_CAMERA_POS> : Carries<> {};
template <> struct Event<BXGGameEvent::BIGMAP_TRIGGER_ROLE_DIALOGUE> : Carries<int> {};  // An npc row.
template <> struct Event<BXGGameEvent::UPDATE_PLAYER_IF_FIRST_ENTER_SCENE> : Carries<> {};

// ---- Puzzle rooms

// Puzzle key, value.
template <> struct Event<TLXGameEvent::UPDATE_PUZZLE_EVENT_DATA> : Carries<int, std::string> {};
template <> struct Event<TLXGameEvent::UPDATE_SINGLE_WIN_STATE_BY_GLASS_STATE> : Carries<EColorWinType> {};
template <> struct Event<TLXGameEvent::TRIGGER_LOCKED_TIPS> : Carries<int> {};  // The prop that was tried.
// Hits, prop id; asks for an answer.
template <> struct Event<TLXGameEvent::PUZZLE_ITEM_TRY_TRIGGER_UNIT> : Carries<std::vector<RayHit>, int> {};
template <> struct Event<TLXGameEvent::INIT_CATHEDRAL_FRONTTABLE_POS> : Carries<Ref<Node>> {};
template <> struct Event<TLXGameEvent::CATHEDRAL_FRONTTABLE_LOWER_HOLDER_STATE> : Carries<bool> {};
template <> struct Event<TLXGameEvent::CATHEDRAL_DOOR_STATE> : Carries<bool> {};  // Open.
template <> struct Event<TLXGameEvent::CHANGE_JUICEBOTTLE_FRUIT> : Carries<int> {};  // Fruit.
template <> struct Event<TLXGameEvent::TRY_TO_ADD_FRUIT_TO_MIXER> : Carries<int> {};  // Fruit.
// Unit rows of the containers meant, the collider touched, drink.
template <> struct Event<TLXGameEvent::TRY_TO_FULLFILL_WATER_CONTAINER>
    : Carries<std::vector<int>, Ref<Collider>, int> {};
// Unit rows of the containers meant, the collider touched.
template <> struct Event<TLXGameEvent::TRY_TO_EMPTY_WATER_CONTIANER>
    : Carries<std::vector<int>, Ref<Collider>> {};
template <> struct Event<TLXGameEvent::WhAC_A_MOLE_GAME_FINISHED> : Carries<> {};
template <> struct Event<TLXGameEvent::READYROOM_PUZZLE_TRIGGER_ONE> : Carries<> {};
template <> struct Event<TLXGameEvent::TRY_TO_WATERING_SOIL> : Carries<Ref<Collider>> {};
// Petal, its unit row, the collider hit; asks for an answer.
template <> struct Event<TLXGameEvent::HOTEL_WATERPOOL_PETAL> : Carries<KiruIndex, int, Ref<Collider>> {};
template <> struct Event<TLXGameEvent::PRESS_HOTEL_WALLPAINT_BUTTON> : Carries<> {};
template <> struct Event<TLXGameEvent::UPDATE_BEARPRINT_STATE> : Carries<bool> {};
template <> struct Event<TLXGameEvent::UPDATE_MAKEUPROOM_LIGHT_STATE> : Carries<> {};
// Ring, then two ornaments with their positions.
template <> struct Event<TLXGameEvent::UPDATE_RING_FACADE>
    : Carries<KiruIndex, Ref<Sprite>, Vec2, Ref<Sprite>, Vec2> {};
// Outlet, drink.
template <> struct Event<TLXGameEvent::REGIST_COFFEE_CUP_COLLIDER> : Carries<Ref<Collider>, int> {};
template <> struct Event<TLXGameEvent::SEASHORE_PLATFORM_UPDATE_SOUND> : Carries<bool> {};
template <> struct Event<TLXGameEvent::PLATFORM_GRID_RES_RIGHT> : Carries<> {};
template <> struct Event<TLXGameEvent::FOUND_SEASHORE_GRID_TIPS> : Carries<int, std::string> {};
template <> struct Event<TLXGameEvent::CHARGE_BALLOON> : Carries<KiruIndex> {};
template <> struct Event<TLXGameEvent::UPDATE_CATHEDRAL_CAGE_STATE> : Carries<bool> {};
template <> struct Event<TLXGameEvent::HIDDENROOM_MONKEY_STATE_UPDATE> : Carries<> {};
template <> struct Event<TLXGameEvent::HIDDENROOM_FOUNTAIN_STATE_UPDATE> : Carries<bool> {};
// The balloon that was tapped.
template <> struct Event<TLXGameEvent::TRIGGER_CLICKABLE_BALLOON> : Carries<Ref<Collider>> {};
template <> struct Event<TLXGameEvent::LAWN_SPIRIT_UNLOCKED> : Carries<> {};
template <> struct Event<TLXGameEvent::BEAR_STATUE_MOVEUP_FINISHED> : Carries<> {};

// clang-format on

}  // namespace kiru
