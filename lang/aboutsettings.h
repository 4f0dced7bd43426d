#pragma once

// The about box's fixed texts and link targets, the same in every language.
namespace aboutSettings {

inline constexpr char authorName[] = "The Voltaria authors";
inline constexpr char mailAddress[] = "mailto:voltaria@example.org";
inline constexpr char homePage[] = "https://example.org/voltaria-authors/";
inline constexpr char webSite[] = "https://voltaria.example.org/";

} // namespace aboutSettings
