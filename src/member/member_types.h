#pragma once
// The four member types (the index of the option buttons `optType`).
namespace bexel::member {

inline constexpr int kBeam = 0;
inline constexpr int kColumn = 1;
inline constexpr int kColumnBeam = 2;
inline constexpr int kGableColumn = 3;
inline constexpr int kMemberTypeCount = 4;

inline bool IsMemberType(int type) { return type >= kBeam && type <= kGableColumn; }

}  // namespace bexel::member
