#pragma once
#include <memory>

namespace engine {
class Sprite;
}

namespace kit {

// The app's icons, drawn by code: white shapes on transparency, tinted by the image colour.
enum class Icon {
    Menu,
    Back,
    Close,
    Star,
    StarOutline,
    Download,
    Share,
    Camera,
    Ar,
    Play,
    Pause,
    ChevronUp,
    ChevronDown,
    ChevronLeft,
    ChevronRight,
    Plus,
    Trash,
    Check,
    Grid,
    Question,
    Info,
    Brush,
    ZoomIn,
    ZoomOut,
    Folder,
    Person,
    Refresh,
    Animation,
    Heart,
    Disc,
    // The preview's view controls and animations.
    Eye,
    Layers,
    PartHead,
    PartBody,
    PartArms,
    PartLegs,
    ArmModel,
    NameTag,
    Recenter,
    TiltUp,
    TiltDown,
    CloseUp,
    Turntable,
    Picture,
    PictureBackdrop,
    AnimIdle,
    AnimWalk,
    AnimWave,
    AnimDance,
    AnimJump,
    AnimCrouch,
    AnimSwim,
    AnimFly,
    AnimHit,
    AnimSit,
    // The menu's search and the own skins' rename.
    Search,
    Pencil,
    // The preview's cape row.
    Cape,
    Elytra,
    Count
};

// A 128 x 128 sprite of the icon; made once per run and shared.
std::shared_ptr<engine::Sprite> IconSprite(Icon icon);
// A white rounded rectangle for panels and buttons (drawn sliced, borders of `radius` pixels).
std::shared_ptr<engine::Sprite> RoundedSprite(int radius);
// A soft vertical gradient (top colour to bottom colour) for backdrops and banners.
std::shared_ptr<engine::Sprite> GradientSprite(unsigned topRgb, unsigned bottomRgb);

} // namespace kit
