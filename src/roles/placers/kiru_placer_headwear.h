#pragma once

#include "interact/placers/kiru_placer_role_related.h"

namespace kiru {

class KiruHeadwearForeBackView;

// The placer of anything worn on a head. Its back part shows only while it is worn.
class KiruPlacerRoleRelatedHeadwear : public KiruPlacerRoleRelated {
 public:
  using KiruPlacerRoleRelated::KiruPlacerRoleRelated;

  KiruHeadwearForeBackView& HeadwearView() const;
  // Both give the last number used.
  virtual int BackReorder(int baseOrder);
  virtual int ForeReorder(int baseOrder);

 protected:
  void AddEvent() override;
  void OnStartMoveDraggerHandle() override;
  // Role, headwear.
  virtual void RolePutonHeadwearHandle(const DKValue<KiruIndex, KiruIndex>& worn);
  virtual void RoleTakeoffHeadwearHandle(const DKValue<KiruIndex, KiruIndex>& worn);
  // Only a worn hat shows its back.
  virtual void HeadwearStartMoveDraggerExtraHandle();

 private:
  void ShowBack(bool shown);
};

}  // namespace kiru
