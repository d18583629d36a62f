#pragma once
// Scripts that take the real app, from a fresh data folder, to the screens the benchmarks measure.
namespace benchscripts {

// Boot, the first-launch consent and storage question answered, the menu.
inline const char* kToMenu = "wait 3\n"
                             "expect-scene Menu\n"
                             "press OverlayCanvas/PrivacyPolicy/Window/Card/Date/Day\n"
                             "type 12\n"
                             "press OverlayCanvas/PrivacyPolicy/Window/Card/Date/Month\n"
                             "type 5\n"
                             "press OverlayCanvas/PrivacyPolicy/Window/Card/Date/Year\n"
                             "type 2001\n"
                             // Return confirms the date, which closes the window.
                             "key return\n"
                             "frames 20\n"
                             "press OverlayCanvas/PermissionDialog/Window/Card/Buttons/Allow\n"
                             "frames 30\n";
// From the menu: the first skin in the preview, walking (the second animation of the list).
inline const char* kToWalkingPreview = "press-first PreviewFromJson\n"
                                       "frames 2\n"
                                       "expect-scene SkinPreview\n"
                                       "frames 30\n"
                                       "press-action AnimationsScrollView.Interact\n"
                                       "frames 20\n"
                                       "press-first AnimationSetButton 2\n"
                                       "frames 5\n"
                                       "press-action AnimationsScrollView.Interact\n"
                                       "frames 20\n";
inline const char* kPause = "press-action AnimationsScrollView.PlayButtonClick\n"
                            "frames 10\n";

} // namespace benchscripts
