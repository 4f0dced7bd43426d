#include "lang/cp1252.h"

#include <unicode/ucnv.h>


std::string windows1252ToUtf8(std::string_view bytes)
{
    if (bytes.empty())
        return {};
    UErrorCode status = U_ZERO_ERROR;
    // The five bytes that Windows-1252 leaves undefined become U+FFFD.
    std::string out(bytes.size() * 3, '\0');
    const int32_t length = ucnv_convert("UTF-8", "windows-1252", out.data(), int32_t(out.size()),
                                        bytes.data(), int32_t(bytes.size()), &status);
    if (U_FAILURE(status))
        return {};
    out.resize(std::size_t(length));
    return out;
}
