// The content tools' shared code lives beside this file.
namespace tessera::tools {}
