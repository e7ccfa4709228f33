// Names of the tween service's ease, loop and tween types, as scene data and
// game code write them, and the reading of such fields.
#include "engine/named_enum.h"
#include "platform/tween.h"

namespace rl {

namespace {

// One table serves both directions, so the name read for an ease and the name given back for it
// cannot drift apart. A new ease needs a row here before scene data or parseEaseType can name it.
constexpr EnumName<EaseType> kEaseNames[] = {
    {"linear", EaseType::Linear},
    {"spring", EaseType::Spring},
    {"easeInQuad", EaseType::EaseInQuad},
    {"easeOutQuad", EaseType::EaseOutQuad},
    {"easeInOutQuad", EaseType::EaseInOutQuad},
    {"easeInCubic", EaseType::EaseInCubic},
    {"easeOutCubic", EaseType::EaseOutCubic},
    {"easeInOutCubic", EaseType::EaseInOutCubic},
    {"easeInQuart", EaseType::EaseInQuart},
    {"easeOutQuart", EaseType::EaseOutQuart},
    {"easeInOutQuart", EaseType::EaseInOutQuart},
    {"easeInQuint", EaseType::EaseInQuint},
    {"easeOutQuint", EaseType::EaseOutQuint},
    {"easeInOutQuint", EaseType::EaseInOutQuint},
    {"easeInSine", EaseType::EaseInSine},
    {"easeOutSine", EaseType::EaseOutSine},
    {"easeInOutSine", EaseType::EaseInOutSine},
    {"easeInExpo", EaseType::EaseInExpo},
    {"easeOutExpo", EaseType::EaseOutExpo},
    {"easeInOutExpo", EaseType::EaseInOutExpo},
    {"easeInCirc", EaseType::EaseInCirc},
    {"easeOutCirc", EaseType::EaseOutCirc},
    {"easeInOutCirc", EaseType::EaseInOutCirc},
    {"easeInBack", EaseType::EaseInBack},
    {"easeOutBack", EaseType::EaseOutBack},
    {"easeInOutBack", EaseType::EaseInOutBack},
    {"easeInBounce", EaseType::EaseInBounce},
    {"easeOutBounce", EaseType::EaseOutBounce},
    {"easeInOutBounce", EaseType::EaseInOutBounce},
    {"easeInElastic", EaseType::EaseInElastic},
    {"easeOutElastic", EaseType::EaseOutElastic},
    {"easeInOutElastic", EaseType::EaseInOutElastic},
    {"punch", EaseType::Punch},
};

// The loop type reader below spells these three names out by hand in the text it passes on, so a
// new row means changing that text too.
constexpr EnumName<LoopType> kLoopNames[] = {
    {"none", LoopType::None},
    {"loop", LoopType::Loop},
    {"pingPong", LoopType::PingPong},
};

// "none" is a valid entry: a component with that type starts no tween of its own, as
// TweenAnimation::start returns at once for it.
constexpr EnumName<TweenType> kTweenNames[] = {
    {"none", TweenType::None},         {"moveTo", TweenType::MoveTo},   {"moveFrom", TweenType::MoveFrom},
    {"moveToPath", TweenType::MoveToPath}, {"scaleTo", TweenType::ScaleTo}, {"scaleFrom", TweenType::ScaleFrom},
    {"scaleAdd", TweenType::ScaleAdd}, {"fadeTo", TweenType::FadeTo},   {"fadeFrom", TweenType::FadeFrom},
};

}  // namespace

// Game code and the field readers below share the tables, so "easeInQuad" means
// EaseType::EaseInQuad to both. The bool says whether the name was known, so look at it before
// using out.
bool parseEaseType(std::string_view name, EaseType& out) { return parseEnumName(name, kEaseNames, out); }
std::string_view easeTypeName(EaseType type) { return enumNameOf(type, kEaseNames); }
bool parseLoopType(std::string_view name, LoopType& out) { return parseEnumName(name, kLoopNames, out); }
std::string_view loopTypeName(LoopType type) { return enumNameOf(type, kLoopNames); }
bool parseTweenType(std::string_view name, TweenType& out) { return parseEnumName(name, kTweenNames, out); }

// The quoted words passed on by these readers name the kind of value expected. The load context
// goes unused, since a name needs nothing but its table.
Status FieldIO<EaseType>::read(const Json& j, EaseType& out, LoadContext&) {
  return readEnumField(j, kEaseNames, "an ease type", out);
}
Status FieldIO<LoopType>::read(const Json& j, LoopType& out, LoadContext&) {
  return readEnumField(j, kLoopNames, "a loop type (none, loop, pingPong)", out);
}
Status FieldIO<TweenType>::read(const Json& j, TweenType& out, LoadContext&) {
  return readEnumField(j, kTweenNames, "a tween type", out);
}

}  // namespace rl
