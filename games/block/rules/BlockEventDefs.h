#pragma once
// The block puzzle's own events on the bus. Payloads (in order) are noted per event; listeners
// must take exactly those types. The events every game shares are in core/EventDefs.h.
#include <string>
#include <string_view>

namespace gb {

struct BlockEventDefs {
  static constexpr std::string_view EventAddEffect = "EventAddEffect";          // Vector3 pos
  static constexpr std::string_view EventAddShapeBlock = "EventAddShapeBlock";  // Vector3 pos
  static constexpr std::string_view EventBomb = "EventBomb";  // int shapeId, bool isShow
  static constexpr std::string_view EventCheckGameOver = "EventCheckGameOver";  // none
  static constexpr std::string_view EventClearUpEffect = "EventClearUpEffect";  // int num
  static constexpr std::string_view EventGameOver = "EventGameOver";            // none
  static constexpr std::string_view EventPlaceShape = "EventPlaceShape";        // PlaceShapeData
  static constexpr std::string_view EventPlaceShapeAfter = "EventPlaceShapeAfter";  // ditto
  static constexpr std::string_view EventPropTimes = "EventPropTimes";  // PropType, GetRewardType
  static constexpr std::string_view EventRemoveEffect = "EventRemoveEffect";  // Vector3 pos
  // One event per tray shape: this prefix followed by the shape id in decimal (ShapeStatusEvent).
  static constexpr std::string_view EventShapeStatus = "EventShapeStatus";  // ShapeStatus
  // list of Vector3 (may be empty or absent), sprite; both absent hide the shadow
  static constexpr std::string_view EventShowShadow = "EventShowShadow";
  static constexpr std::string_view EventUpdateEffect = "EventUpdateEffect";  // none
  static constexpr std::string_view EventUpdateLevel = "EventUpdateLevel";    // int, double
  static constexpr std::string_view EventUpdateScore = "EventUpdateScore";    // Vector3 pos, int
  static constexpr std::string_view EventUpdateShapeEmoji = "EventUpdateShapeEmoji";  // int count
  static constexpr std::string_view EventUseBomb = "EventUseBomb";                    // int shapeId

  // "EventShapeStatus12" for shape 12.
  static std::string ShapeStatusEvent(int shapeId) {
    return std::string(EventShapeStatus) + std::to_string(shapeId);
  }
};

}  // namespace gb
