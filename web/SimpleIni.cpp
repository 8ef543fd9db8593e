// SimpleIni keeps its template's members behind SI_IMPLEMENTATION. Debian builds them into its
// own library (which links ICU); the game's library instantiates the one class the INI storage
// uses, natively and in the web build.
#define SI_NO_CONVERSION
#define SI_IMPLEMENTATION
#include <SimpleIni.h>

template class CSimpleIniTempl<char, SI_GenericCase<char>, SI_ConvertA<char>>;
