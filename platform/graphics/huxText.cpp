/*
 * Stores narrow text as wide text; null clears the string.
 */
#include "graphics/huxText.h"

#include "winapi/TextCodec.h"

void huxText::SetTextString(const char* text) { m_text = text ? Utf8ToWide(text) : std::wstring(); }
