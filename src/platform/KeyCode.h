/*
 * Keeps the keys in one list, from which the enum here and the lookup tables behind the functions
 * are expanded, so a key is added in a single row. VOSK_KEYS applies the macro it is given to each
 * row in turn. Rows must stay in ascending order, since AllKeyCodes returns them as listed, and
 * None must stay first, since KeyCodeName falls back to the first name. Renaming a key changes
 * what ParseKeyCode accepts, so a name stored earlier would no longer be found.
 */
#pragma once

#include <optional>
#include <span>
#include <string_view>

// KEY(name, number, the window system's name). Printable keys are numbered by their ASCII code. The names are written
// to the stored settings.
// clang-format off
#define VOSK_KEYS(KEY) \
    KEY(None, 0, "") KEY(Backspace, 8, "Backspace") KEY(Tab, 9, "Tab") KEY(Return, 13, "Return") \
    KEY(Escape, 27, "Escape") KEY(Space, 32, "Space") KEY(Quote, 39, "'") KEY(Comma, 44, ",") KEY(Minus, 45, "-") \
    KEY(Period, 46, ".") KEY(Slash, 47, "/") \
    KEY(Alpha0, 48, "0") KEY(Alpha1, 49, "1") KEY(Alpha2, 50, "2") KEY(Alpha3, 51, "3") KEY(Alpha4, 52, "4") \
    KEY(Alpha5, 53, "5") KEY(Alpha6, 54, "6") KEY(Alpha7, 55, "7") KEY(Alpha8, 56, "8") KEY(Alpha9, 57, "9") \
    KEY(Semicolon, 59, ";") KEY(Equals, 61, "=") KEY(LeftBracket, 91, "[") KEY(Backslash, 92, "\\") \
    KEY(RightBracket, 93, "]") KEY(BackQuote, 96, "`") KEY(A, 97, "A") KEY(B, 98, "B") KEY(C, 99, "C") \
    KEY(D, 100, "D") KEY(E, 101, "E") KEY(F, 102, "F") KEY(G, 103, "G") KEY(H, 104, "H") KEY(I, 105, "I") \
    KEY(J, 106, "J") KEY(K, 107, "K") KEY(L, 108, "L") KEY(M, 109, "M") KEY(N, 110, "N") KEY(O, 111, "O") \
    KEY(P, 112, "P") KEY(Q, 113, "Q") KEY(R, 114, "R") KEY(S, 115, "S") KEY(T, 116, "T") KEY(U, 117, "U") \
    KEY(V, 118, "V") KEY(W, 119, "W") KEY(X, 120, "X") KEY(Y, 121, "Y") KEY(Z, 122, "Z") KEY(Delete, 127, "Delete") \
    KEY(Keypad0, 128, "Keypad 0") KEY(Keypad1, 129, "Keypad 1") KEY(Keypad2, 130, "Keypad 2") \
    KEY(Keypad3, 131, "Keypad 3") KEY(Keypad4, 132, "Keypad 4") KEY(Keypad5, 133, "Keypad 5") \
    KEY(Keypad6, 134, "Keypad 6") KEY(Keypad7, 135, "Keypad 7") KEY(Keypad8, 136, "Keypad 8") \
    KEY(Keypad9, 137, "Keypad 9") KEY(KeypadMinus, 138, "Keypad -") KEY(KeypadPlus, 139, "Keypad +") \
    KEY(KeypadEnter, 140, "Keypad Enter") KEY(UpArrow, 141, "Up") KEY(DownArrow, 142, "Down") \
    KEY(RightArrow, 143, "Right") KEY(LeftArrow, 144, "Left") KEY(Insert, 145, "Insert") KEY(Home, 146, "Home") \
    KEY(End, 147, "End") KEY(PageUp, 148, "PageUp") KEY(PageDown, 149, "PageDown") KEY(F1, 150, "F1") \
    KEY(F2, 151, "F2") KEY(F3, 152, "F3") KEY(F4, 153, "F4") KEY(F5, 154, "F5") KEY(F6, 155, "F6") KEY(F7, 156, "F7") \
    KEY(F8, 157, "F8") KEY(F9, 158, "F9") KEY(F10, 159, "F10") KEY(F11, 160, "F11") KEY(F12, 161, "F12") \
    KEY(LeftShift, 162, "Left Shift") KEY(RightShift, 163, "Right Shift") KEY(LeftControl, 164, "Left Ctrl") \
    KEY(RightControl, 165, "Right Ctrl") KEY(LeftAlt, 166, "Left Alt") KEY(RightAlt, 167, "Right Alt") \
    KEY(Mouse0, 168, "") KEY(Mouse1, 169, "") KEY(Mouse2, 170, "") KEY(Mouse3, 171, "") KEY(Mouse4, 172, "")
// clang-format on

namespace vosk {

/// A key or a mouse button.
enum class KeyCode : unsigned char {
// The row KEY(Tab, 9, "Tab") becomes `Tab = 9,`. The numbers must fit an unsigned char, so 255 is
// the limit.
#define VOSK_KEY_MEMBER(name, number, systemName) name = number,
    VOSK_KEYS(VOSK_KEY_MEMBER)
#undef VOSK_KEY_MEMBER
};

/// In ascending order.
std::span<const KeyCode> AllKeyCodes();
// Gives the enum's own name, such as "LeftShift", and not the window system's "Left Shift".
std::string_view KeyCodeName(KeyCode key);
// Matches those names exactly, case included: "Alpha1" is found, while "1" or "alpha1" gives
// nullopt.
std::optional<KeyCode> ParseKeyCode(std::string_view name);

}  // namespace vosk
