// The database handle that a session's database components pass around: the address of a connection, named
// without the engine's definition of one.
#pragma once

namespace db {

class Connection;
using HDBIDb = Connection*;

} // namespace db
