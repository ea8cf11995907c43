#pragma once
// Template component types of the UI components: "UIAnimation", "UIAnimationBreath",
// "UIAnimationFade", "AnimeControl", "UIMask", "MaskClose", "UIScaler", "FitCamera", "ShowFPS",
// "PlayVideo" and "UIDepth". Register once before loading templates that use them; registering
// again is harmless. Field names follow the members, first letter lower case:
//   {"type": "UIAnimation", "choseAnimationType": "PopIn", "animationDuration": 0.3,
//    "ease": "OutBack", "delay": 0.1}
//   {"type": "UIAnimationBreath", "endValue": 1.1, "isStartPlay": true}
//   {"type": "AnimeControl", "buttons": ["Games/Block", "Games/Star"]}
//   {"type": "UIMask", "target": "Buttons/Start", "color": "#0C0E18AA"}
//   {"type": "FitCamera", "scaler": "Canvas", "camera": "World"}
//   {"type": "ShowFPS", "updateInterval": 0.5}
//   {"type": "PlayVideo", "frames": "Common/UI/Promo/frame_", "frameCount": 6, "frameRate": 8}
//   {"type": "UIDepth", "order": 130}
// Node paths ("buttons", "target", "scaler", "camera") are looked up once the tree is built, below
// the node and then below each of its ancestors.
namespace gb {

void RegisterUIComponentTypes();

// The two halves, registered by the above.
void RegisterAnimationComponentTypes();
void RegisterScreenComponentTypes();

}  // namespace gb
