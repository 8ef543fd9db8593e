// The game's context; filled in as the subsystems arrive.
namespace tessera {}
