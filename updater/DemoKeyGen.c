/* Makes the demo update site's Ed25519 key pair when a build sets no key of its own. */
#include <sodium.h>
#include <stdio.h>

int main(void) {
    unsigned char pk[crypto_sign_PUBLICKEYBYTES];
    unsigned char sk[crypto_sign_SECRETKEYBYTES];
    char hex[2 * crypto_sign_SECRETKEYBYTES + 1];
    if (sodium_init() < 0 || crypto_sign_keypair(pk, sk) != 0)
        return 1;
    printf("PUBLIC %s\n", sodium_bin2hex(hex, sizeof hex, pk, sizeof pk));
    printf("SECRET %s\n", sodium_bin2hex(hex, sizeof hex, sk, sizeof sk));
    sodium_memzero(sk, sizeof sk);
    return 0;
}
