#include "app/Services.hpp"

namespace tessera {

void InstallServices(Game&, Backend&) {}

}  // namespace tessera
