#pragma once
// The identity of the automation class: its programmatic identifier and class identifier.
#include "com/registration.h"

namespace bexel::automation_server {

inline constexpr const wchar_t* kProgId = L"Bexel_m.clsBexel";
inline constexpr const wchar_t* kClassName = L"clsBexel";
// {EB4EBB9C-A144-4789-8DBA-0FBE80D8CB5E}
inline constexpr const wchar_t* kClsidText = L"{EB4EBB9C-A144-4789-8DBA-0FBE80D8CB5E}";
inline constexpr CLSID kClsid = {0xeb4ebb9c, 0xa144, 0x4789, {0x8d, 0xba, 0x0f, 0xbe, 0x80, 0xd8, 0xcb, 0x5e}};
inline constexpr com::ClassIdentity kBexelClass{kProgId, kClassName, kClsidText};

}  // namespace bexel::automation_server
