/*
 * Names the columns of the configuration rows and ties each name to the member that receives it.
 * The table loader makes a row, obtains its Fields, adds the id itself and then reads the entry's
 * columns, so no Describe here mentions id. The quoted names are those used in the content and
 * must change together with it, capitals included. Describe is not virtual: the versions here hide
 * the empty one of TableRow, which is what would run through a TableRow reference.
 */
#include "framework/data/rows.h"

#include "engine/assets/fields.h"

namespace kiru {

// Lets a column be a SoundId: the content holds a plain number, which is wrapped here. The cn and
// en of localizationAudio, roleEnterAudioId and sceneBgmId depend on this overload.
void Read(const Data& data, const ReadContext&, SoundId& out) { out = SoundId(data.Int()); }

void constantItem::Describe(Fields& fields) { fields("strVal", strVal); }

void localizationItem::Describe(Fields& fields) {
  // Decides which column Localized returns: "cn" gives cn, and any other text gives en.
  fields("languageKey", languageKey);
  fields("desc", desc);
  fields("fontPath", fontPath);
  fields("bagItemInfoNameFont", bagItemInfoNameFont);
  fields("bagItemInfoNameFontSize", bagItemInfoNameFontSize);
  fields("bagItemInfoDescFont", bagItemInfoDescFont);
  fields("bagItemInfoDescFontSize", bagItemInfoDescFontSize);
  fields("dialogueTxtFont", dialogueTxtFont);
  fields("dialogueTxtSize", dialogueTxtSize);
  fields("mapT1TipsImgPath", mapT1TipsImgPath);
  fields("mapT2TipsImgPath", mapT2TipsImgPath);
  fields("mapFutureTipImgPath", mapFutureTipImgPath);
}

// Localized needs members called cn and en of one type. Here they are sounds; in localizationText
// and miniGame they are texts.
void localizationAudioItem::Describe(Fields& fields) {
  fields("cn", cn);
  fields("en", en);
}

void localizationTextItem::Describe(Fields& fields) {
  fields("cn", cn);
  fields("en", en);
}

void miniGameItem::Describe(Fields& fields) {
  fields("name", name);
  fields("gametoyPath", gametoyPath);
  fields("sceneName", sceneName);
  fields("loadingMiniIcon", loadingMiniIcon);
  fields("cn", cn);
  fields("en", en);
  fields("dbAnimPath", dbAnimPath);
  fields("relatedStrVals", relatedStrVals);
  fields("allgameIconPath", allgameIconPath);
  fields("allgameDBPath", allgameDBPath);
  // Positions, sizes and offsets are read as plain text, so loading does not check that one such
  // as "120;40" has the right number of parts.
  fields("allgameDBPos", allgameDBPos);
  fields("medelpaths", medelpaths);
}

void npcItem::Describe(Fields& fields) {
  fields("bigmapRolePath", bigmapRolePath);
  fields("firstTriggerTip", firstTriggerTip);
}

void kiruAssetItem::Describe(Fields& fields) {
  fields("assetType", assetType);
  fields("assetPath", assetPath);
  fields("assetSize", assetSize);
  fields("clothesId", clothesId);
}

void kiruAudioItem::Describe(Fields& fields) { fields("audioPath", audioPath); }

void kiruClothesItem::Describe(Fields& fields) {
  fields("leftArm", leftArm);
  fields("rightArm", rightArm);
  fields("body", body);
  fields("leftLeg", leftLeg);
  fields("rightLeg", rightLeg);
  fields("bodyExtra", bodyExtra);
  fields("roleModelPic", roleModelPic);
  fields("clothesResPath", clothesResPath);
  fields("roleModelClothesOffset", roleModelClothesOffset);
  // These four start at 0, so an entry without columns hides no limb. The flags of the placer row
  // work the other way round.
  fields("ifLeftArm", ifLeftArm);
  fields("ifRightArm", ifRightArm);
  fields("ifLeftLeg", ifLeftLeg);
  fields("ifRightLeg", ifRightLeg);
}

// One row type serves props of different kinds, hence the general names. Before changing the order
// of a list, look at the code of the prop that reads it.
void kiruCustomBehaviourItem::Describe(Fields& fields) {
  fields("relatedIntVal", relatedIntVal);
  fields("relatedIntVals", relatedIntVals);
  fields("relatedStrVals", relatedStrVals);
}

void kiruDraggerBehaviourItem::Describe(Fields& fields) {
  fields("behaviourDesc", behaviourDesc);
  fields("behaviourId", behaviourId);
  fields("DragColliderNode", DragColliderNode);
  fields("DraggerAnimatorType", DraggerAnimatorType);
  fields("relatedIntVal", relatedIntVal);
  fields("relatedIntVals", relatedIntVals);
}

void kiruDropperBehaviourItem::Describe(Fields& fields) { fields("relatedIntVal", relatedIntVal); }

void kiruDropperCatcherBehaviourItem::Describe(Fields& fields) {
  fields("dropperHolderArea", dropperHolderArea);
  fields("relatedIntVal", relatedIntVal);
}

void kiruHeadwearOffsetItem::Describe(Fields& fields) { fields("offset", offset); }

void kiruHolderBehaviourItem::Describe(Fields& fields) {
  fields("behaviourDesc", behaviourDesc);
  fields("holdAreaType", holdAreaType);
  fields("behaviourId", behaviourId);
  fields("holderSize", holderSize);
  fields("relatedIntVal", relatedIntVal);
  fields("TriggerAreaId", TriggerAreaId);
  fields("openStatCollider", openStatCollider);
  fields("defaultOpenState", defaultOpenState);
  fields("statAnimType", statAnimType);
  fields("animateParams", animateParams);
  // A list of texts, whereas InvalidUnitIds below is a list of numbers, so the two cannot share
  // code without a conversion.
  fields("validUnitIds", validUnitIds);
  fields("kiruRoleId", kiruRoleId);
  fields("fakeRoleDropOffset", fakeRoleDropOffset);
  fields("InvalidUnitIds", InvalidUnitIds);
  fields("scaleRatio", scaleRatio);
  fields("defaultHoldedPlacers", defaultHoldedPlacers);
  // The member starts at -1, so an entry without columns makes a holder without a limit.
  fields("containedNum", containedNum);
  fields("pointRoot", pointRoot);
  fields("polygonRoot", polygonRoot);
  fields("relatedStrVals", relatedStrVals);
}

void kiruPlacerBehaviourItem::Describe(Fields& fields) {
  fields("behaviourDesc", behaviourDesc);
  fields("behaviourId", behaviourId);
  // The counterpart of the holder's column of the same name: there it lists the kinds offered,
  // here the kinds that fit.
  fields("holdAreaType", holdAreaType);
  // 0 switches these four on and they start at 1, so an entry without columns is not clothes,
  // headwear, handheld or eatable.
  fields("ifClothes", ifClothes);
  fields("ifHeadwear", ifHeadwear);
  fields("ifHandheld", ifHandheld);
  fields("ifEatable", ifEatable);
  fields("relatedIntVal", relatedIntVal);
  fields("relatedStrVal", relatedStrVal);
  fields("lhandSpParams", lhandSpParams);
  fields("rhandSpParams", rhandSpParams);
}

void kiruRoleItem::Describe(Fields& fields) {
  fields("name", name);
  fields("roleEnterAudioId", roleEnterAudioId);
  fields("isRealRole", isRealRole);
  fields("kiruUnitId", kiruUnitId);
  fields("defaultHeadwear", defaultHeadwear);
  fields("defaultClothes", defaultClothes);
  fields("defaultLeftHand", defaultLeftHand);
  fields("defaultRightHand", defaultRightHand);
  fields("houseDialogueVoice", houseDialogueVoice);
}

void kiruSceneItem::Describe(Fields& fields) {
  fields("sceneName", sceneName);
  fields("sceneType", sceneType);
  fields("scenePrefab", scenePrefab);
  fields("sceneBgmId", sceneBgmId);
  // A row id, so it takes a further lookup and Localized to reach the sound; sceneBgmId above is
  // the sound id itself.
  fields("firstEnterAudio", firstEnterAudio);
  fields("camDefaultPos", camDefaultPos);
  fields("camRange", camRange);
  fields("sceneUnits", sceneUnits);
  fields("sceneDefaultRoles", sceneDefaultRoles);
}

void kiruTriggerAreaItem::Describe(Fields& fields) {
  fields("polygonAreas", polygonAreas);
  fields("desc", desc);
}

void kiruUnitItem::Describe(Fields& fields) {
  fields("unitName", unitName);
  fields("unitType", unitType);
  // The order of the list counts: with the ids 5 and 8, the decorator of 8 goes around that of 5.
  fields("behaviourID", behaviourID);
  fields("unitAssetID", unitAssetID);
  fields("unitPos", unitPos);
  // Empty does not mean unturned: the constant row then supplies the value, and likewise for
  // unitScale.
  fields("unitRotate", unitRotate);
  fields("unitScale", unitScale);
  fields("defaultSortOrder", defaultSortOrder);
  fields("specificOrderMethod", specificOrderMethod);
  fields("isSyncWithCameraMove", isSyncWithCameraMove);
  fields("syncTriggers", syncTriggers);
}

}  // namespace kiru
