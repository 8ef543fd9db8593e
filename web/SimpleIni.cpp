// Debian's SimpleIni keeps its template's members behind SI_IMPLEMENTATION and builds them into
// its own library, which is native code; the web build's library instantiates the one class
// the INI storage uses.
#define SI_NO_CONVERSION
#define SI_IMPLEMENTATION
#include <SimpleIni.h>

template class CSimpleIniTempl<char, SI_GenericCase<char>, SI_ConvertA<char>>;
