#pragma once

#include <string>
#include <vector>

#include "framework/audio/sound_id.h"

// The rows of the configuration tables. Vectors are texts: see Extensions::String2Vec2.
namespace kiru {

class Fields;

struct TableRow {
  int id = 0;  // The row's key.

  // Lists the columns.
  void Describe(Fields&) {}
};

struct constantItem : TableRow {
  std::string strVal;

  void Describe(Fields& fields);
};

// A language. Only languageKey is read.
struct localizationItem : TableRow {
  std::string languageKey;  // "cn" or "en": the column to read in localised rows.
  std::string desc;
  std::string fontPath;
  std::string bagItemInfoNameFont;
  int bagItemInfoNameFontSize = 0;
  std::string bagItemInfoDescFont;
  int bagItemInfoDescFontSize = 0;
  std::string dialogueTxtFont;
  int dialogueTxtSize = 0;
  std::string mapT1TipsImgPath;
  std::string mapT2TipsImgPath;
  std::string mapFutureTipImgPath;

  void Describe(Fields& fields);
};

// A voice line; pick the column with Localized(row).
struct localizationAudioItem : TableRow {
  SoundId cn;
  SoundId en;

  void Describe(Fields& fields);
};

struct localizationTextItem : TableRow {
  std::string cn;
  std::string en;

  void Describe(Fields& fields);
};

// Ids run from 1 without gaps: best scores and medals are indexed by id - 1.
struct miniGameItem : TableRow {
  std::string name;
  std::string gametoyPath;  // The display shown on the game toy.
  std::string sceneName;
  std::string loadingMiniIcon;
  std::string cn;  // File name of the name picture.
  std::string en;
  std::string dbAnimPath;  // The intro animation.
  std::vector<std::string> relatedStrVals;
  std::string allgameIconPath;
  std::string allgameDBPath;
  std::string allgameDBPos;             // x;y
  std::vector<std::string> medelpaths;  // Medal pictures.

  void Describe(Fields& fields);
};

// A character of the town map.
struct npcItem : TableRow {
  std::string bigmapRolePath;
  int firstTriggerTip = 0;  // A localizationAudio row.

  void Describe(Fields& fields);
};

// The view of a unit.
struct kiruAssetItem : TableRow {
  int assetType = 0;  // EKiruViewType
  std::string assetPath;
  std::string assetSize;  // w;h, or empty for the default.
  int clothesId = 0;

  void Describe(Fields& fields);
};

struct kiruAudioItem : TableRow {
  std::string audioPath;

  void Describe(Fields& fields);
};

// The texts name sprites of the drawing clothesResPath.
struct kiruClothesItem : TableRow {
  std::string leftArm;
  std::string rightArm;
  std::string body;
  std::string leftLeg;
  std::string rightLeg;
  std::string bodyExtra;
  std::string roleModelPic;
  std::string clothesResPath;
  std::string roleModelClothesOffset;  // x;y
  int ifLeftArm = 0;                   // Not 0: the clothes hide that bare limb.
  int ifRightArm = 0;
  int ifLeftLeg = 0;
  int ifRightLeg = 0;

  void Describe(Fields& fields);
};

// The parameters of a prop; their meaning depends on its kind.
struct kiruCustomBehaviourItem : TableRow {
  int relatedIntVal = 0;
  std::vector<int> relatedIntVals;
  std::vector<std::string> relatedStrVals;

  void Describe(Fields& fields);
};

struct kiruDraggerBehaviourItem : TableRow {
  std::string behaviourDesc;
  int behaviourId = 0;
  std::string DragColliderNode;
  int DraggerAnimatorType = 0;
  int relatedIntVal = 0;
  std::vector<int> relatedIntVals;

  void Describe(Fields& fields);
};

struct kiruDropperBehaviourItem : TableRow {
  int relatedIntVal = 0;

  void Describe(Fields& fields);
};

struct kiruDropperCatcherBehaviourItem : TableRow {
  std::string dropperHolderArea;  // The child whose polygon catches.
  int relatedIntVal = 0;

  void Describe(Fields& fields);
};

// Keyed by a combination of headwear and role.
struct kiruHeadwearOffsetItem : TableRow {
  std::string offset;  // x;y

  void Describe(Fields& fields);
};

struct kiruHolderBehaviourItem : TableRow {
  std::string behaviourDesc;
  std::vector<int> holdAreaType;  // The kinds of hold area offered.
  int behaviourId = 0;
  std::string holderSize;  // w;h, or empty for any size.
  int relatedIntVal = 0;
  int TriggerAreaId = 0;
  std::vector<std::string> openStatCollider;
  int defaultOpenState = 0;
  int statAnimType = 0;
  std::vector<std::string> animateParams;
  std::vector<std::string> validUnitIds;
  int kiruRoleId = 0;  // For a role's own holder.
  std::string fakeRoleDropOffset;
  std::vector<int> InvalidUnitIds;
  std::string scaleRatio;  // Empty leaves placed units as they are.
  std::vector<std::string> defaultHoldedPlacers;
  int containedNum = -1;  // Capacity; -1 is unlimited.
  std::string pointRoot;
  std::string polygonRoot;
  std::vector<std::string> relatedStrVals;

  void Describe(Fields& fields);
};

struct kiruPlacerBehaviourItem : TableRow {
  std::string behaviourDesc;
  int behaviourId = 0;
  std::vector<int> holdAreaType;  // The kinds of hold area it fits.
  int ifClothes = 1;              // In these four, 0 means YES.
  int ifHeadwear = 1;
  int ifHandheld = 1;
  int ifEatable = 1;
  int relatedIntVal = 0;
  std::string relatedStrVal;
  std::vector<std::string> lhandSpParams;
  std::vector<std::string> rhandSpParams;

  void Describe(Fields& fields);
};

struct kiruRoleItem : TableRow {
  std::string name;
  SoundId roleEnterAudioId;
  int isRealRole = 0;  // 1: it waits in the drawer.
  int kiruUnitId = 0;
  int defaultHeadwear = 0;  // These four are unit rows.
  int defaultClothes = 0;
  int defaultLeftHand = 0;
  int defaultRightHand = 0;
  std::vector<int> houseDialogueVoice;

  void Describe(Fields& fields);
};

// A venue.
struct kiruSceneItem : TableRow {
  std::string sceneName;
  int sceneType = 0;  // EKiruSceneType
  std::string scenePrefab;
  SoundId sceneBgmId;
  int firstEnterAudio = 0;    // A localizationAudio row.
  std::string camDefaultPos;  // x;y;z
  std::string camRange;       // x;y
  std::vector<int> sceneUnits;
  std::vector<std::string> sceneDefaultRoles;

  void Describe(Fields& fields);
};

struct kiruTriggerAreaItem : TableRow {
  std::vector<std::string> polygonAreas;  // The children whose colliders form the area.
  std::string desc;

  void Describe(Fields& fields);
};

struct kiruUnitItem : TableRow {
  std::string unitName;
  int unitType = 0;              // EKiruUnitType
  std::vector<int> behaviourID;  // Innermost decorator first.
  int unitAssetID = 0;
  std::string unitPos;     // x;y
  std::string unitRotate;  // x;y;z, or empty for the constant row.
  std::string unitScale;   // Likewise.
  int defaultSortOrder = 0;
  int specificOrderMethod = 0;  // 0, or the id of the behaviour that orders the unit.
  int isSyncWithCameraMove = 0;
  std::vector<std::string> syncTriggers;

  void Describe(Fields& fields);
};

// These have no columns: a lookup only tells whether the row exists.
struct kiruBehaviourItem : TableRow {};
struct kiruClickableBehaviourItem : TableRow {};
struct kiruCreateBResultItem : TableRow {};
struct kiruDefaultBResultItem : TableRow {};
struct kiruDisposeBResultItem : TableRow {};
struct kiruEatableBehaviourItem : TableRow {};
struct kiruGenerateBehaviourItem : TableRow {};
struct kiruRollbackBehaviourItem : TableRow {};
struct puzzlePropItem : TableRow {};

}  // namespace kiru
