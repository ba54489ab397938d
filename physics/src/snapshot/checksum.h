// CRC-32 as Ethernet, zlib and PNG compute it (polynomial 0x04C11DB7,
// reflected, starting from and finished with all ones): "123456789" gives
// 0xCBF43926.
#pragma once

#include <cstdint>
#include <span>

namespace physics::detail {

uint32_t crc32(std::span<const uint8_t> bytes);

}  // namespace physics::detail
