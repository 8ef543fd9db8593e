/*
 * Gives builds without browser storage the same call, with no effect.
 */
#include "runtime/Durability.hpp"

namespace tessera {

void MakeDurable(const std::string&, Log&) {}

}  // namespace tessera
