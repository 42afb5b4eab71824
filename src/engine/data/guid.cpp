#include "engine/data/guid.h"

#include <random>
#include <string_view>

namespace engine {
namespace {

char PickFrom(std::string_view letters) {
    thread_local std::random_device device("/dev/urandom");
    return letters[std::uniform_int_distribution<size_t>(0, letters.size() - 1)(device)];
}

}  // namespace

std::string NewGuid() {
    std::string guid = "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx";
    for (char& letter : guid) {
        if (letter == 'x') letter = PickFrom("0123456789abcdef");
        if (letter == 'y') letter = PickFrom("89ab");
    }
    return guid;
}

std::string NewSecret(size_t length) {
    std::string secret(length, ' ');
    for (char& letter : secret) letter = PickFrom("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789");
    return secret;
}

}  // namespace engine
