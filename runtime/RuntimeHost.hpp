#pragma once

namespace tessera {

// The program a runtime runs for (in the game, the game itself): the runtime holds it for the
// entities without knowing what it is, and the program's entity base turns it back into the
// program's own type.
class RuntimeHost {
  public:
    virtual ~RuntimeHost() = default;

  protected:
    RuntimeHost() = default;
    RuntimeHost(const RuntimeHost&) = default;
    RuntimeHost& operator=(const RuntimeHost&) = default;
};

}  // namespace tessera
